/*
 * Lists the ResourceFactory codes with their texts and builds the family object that both factory
 * wrappers name in their tables. The first row is a heading and not an outcome.
 */
#include "wrappers/ResourceFactoryStatusTable.h"

namespace {

// Rows with a bare number have no constant in the class, yet their numbers are taken. Look here as
// well as in the class before choosing a new code: 0x80009 is used although no constant shows it,
// while 0x8000E has no row.
constexpr StatusRow kRows[] = {
    {0x80000, "Start Resource Factory Errors"},
    {ResourceFactoryStatusTable::kNotInitialized, "ResourceFactory failed to create interfaces."},
    {0x80002, "ResourceFactory already initialized"},
    {ResourceFactoryStatusTable::kInvalidParameters, "ResourceFactory invalid parameters"},
    {ResourceFactoryStatusTable::kInvalidResourceId,
     "ResourceFactory caught an InvalidResourceId exception."},
    {ResourceFactoryStatusTable::kShutdownFailure,
     "ResourceFactory caught a ShutdownFailure exception."},
    {ResourceFactoryStatusTable::kCreateResourceFailure,
     "ResourceFactory caught a CreateResource exception."},
    {ResourceFactoryStatusTable::kAllocationFailed,
     "ResourceFactory createResource failed to allocate memory for resource interface."},
    {ResourceFactoryStatusTable::kNoResourceCreated,
     "ResourceFactory createResource failed to create a resource."},
    {0x80009, "ResourceFactory createResource failed to return a CF::Resource reference."},
    {0x8000A, "ResourceFactory createResource failed to return a nil CORBA component."},
    {0x8000B, "CF did not send call to the PseudoWaveform."},
    {ResourceFactoryStatusTable::kInvalidIdentifier, "Invalid ResourceFactory identifier attribute."},
    {ResourceFactoryStatusTable::kNoValidResourceFactory, "No valid Resource Factory exists in the application to establish."},
    {0x8000F,
     "There are no RF matches for componentInstantiation ID == ComponentResourceFactoryRef RefID."},
    {ResourceFactoryStatusTable::kNoResourceFactory,
     "There are NO resources that exists for this platform."},
};

}  // namespace

// ResourceFactoryInterface's constructor registers the rows through this object, so a row added
// above needs no further registration call.
const StatusFamily ResourceFactoryStatusTable::family(kRows);
