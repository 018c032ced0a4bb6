/*
 * Supplies the texts for the waveform-domain codes, which cover looking up the application and its
 * components, narrowing their objects to the base interfaces and checking executable identifiers.
 * Rows whose code has a constant are written through Codes, the others by number.
 */
#include "wrappers/WaveformDomainStatusTable.h"

namespace {

using Codes = WaveformDomainStatusTable;

// Texts as the operator has always read them ("instantiatoin" included).
constexpr StatusRow kRows[] = {
    {0x80000201, "Domain Manager cannot be found."},
    {0x80000202, "Application not found."},
    {Codes::kUserIdsInvalid, "user component instantiatoin IDs not valid."},
    {Codes::kNoSadComponentIds, "No component instantiation ids found in the SAD file."},
    {Codes::kUserIdsNotMatched,
     "User specified Component instantiation ids not matched in the SAD file."},
    {0x80000206, "SPD declared as sca non compliant."},
    {0x80000207, "Error Unknown Property configuration."},
    {0x80000208, "Component instantiation id(s) have not usesports to test."},
    {0x80000209, "Could not narrow CORBA object to a PropertySet Base Interface."},
    {0x8000020A, "Could not narrow CORBA object to a LifeCycle Base Interface."},
    {0x8000020B, "Could not narrow CORBA object to a TestableObject Base Interface."},
    {0x8000020C, "Could not narrow CORBA object to a PortSupplier Base Interface."},
    {Codes::kNotAResource, "Could not narrow CORBA object to a Resource Base Interface."},
    {0x8000020E, "Could not narrow CORBA object to a CPort Base Interface."},
    {0x8000020F, "Valid CORBA Object obtained from PortSupplier getPort operation."},
    {Codes::kNotExecutable, "SPD code element not declared as executable."},
    {Codes::kIdentifierEmpty, "Resource identifier() call returns empty value."},
    {Codes::kIdentifierNotFound, "Resource Executable id not found in list of valid identifiers."},
    {0x80000213, "Interface test threw unknown exception."},
    {Codes::kNoCodeType, "There are no results for code type found in xml."},
};

}  // namespace

// The rows fill 0x80000201 to 0x80000214 without a gap, twenty in all. UserParamStatusTable shares
// module 0x8000 and starts its own codes at 0x80000401, so a row added here goes after 0x80000214
// and has to stay below that value to keep the two families apart.
const StatusFamily WaveformDomainStatusTable::family(kRows);
