/*
 * Pairs the application factory's status codes, numbered 0x7xxxx, with the texts the operator
 * reads, in one constexpr array wrapped as a StatusFamily. ApplicationFactoryInterface.cpp puts
 * this family in its kFamily, and create there returns three of the codes for the factory's
 * exceptions. Other rows word outcomes that the wrapper does not judge itself, such as a name that
 * differs from the test's parameter or an application listed more than once. Rows with a constant
 * follow the class when its number changes; rows with a bare number are tied to whoever returns
 * that code by the number alone.
 */
#include "wrappers/ApplicationFactoryStatusTable.h"

namespace {

// Texts exactly as the operator has always read them ("ceate", "ApplicaitonFactory" and
// "ApplicationFactoty" included). 0x70005 and 0x7003B share their text; create returns 0x7003B.
constexpr StatusRow kRows[] = {
    {0x70000, "Start ApplicationFactory Errors"},
    {ApplicationFactoryStatusTable::kNotInitialized,
     "ApplicationFactoryInterface not initialized.  Initialize the Application Factory before "
     "using."},
    {ApplicationFactoryStatusTable::kNilObject,
     "ApplicationFactory initialized was passed a _nil ApplicationFactory_ptr."},
    {ApplicationFactoryStatusTable::kCreateApplicationRequestError,
     "ApplicationFactory create returned the CreateApplicationRequestError exception."},
    {ApplicationFactoryStatusTable::kCreateApplicationError,
     "ApplicationFactory create returned the CreateApplicationError exception."},
    {0x70005, "ApplicationFactory create returned the InvalidInitConfiguration exception."},
    {ApplicationFactoryStatusTable::kCreateIncomplete,
     "ApplicationFactory create:  Create process incorrect or incomplete.  See log for details."},
    {ApplicationFactoryStatusTable::kAlreadyCreated,
     "Application already installed.  Uninstall Application and rerun test."},
    {ApplicationFactoryStatusTable::kUnexpectedQueryItem,
     "Query returned unexpected items in the Properties sequence."},
    {ApplicationFactoryStatusTable::kNotEnoughCapacity,
     "The PseudoDevice does not have enough free capacity to install the PseudoWaveform.  Cannot "
     "try to install."},
    {ApplicationFactoryStatusTable::kNotInDomain,
     "The PseudoWaveform was not found in the DomainManager's applications sequence.  Other PW "
     "tests will not be able to proceed."},
    {ApplicationFactoryStatusTable::kBadAssignmentAccepted,
     "ApplicationFactory ceate with a bad device sequence did not throw an exception."},
    {ApplicationFactoryStatusTable::kBadAssignmentOtherException,
     "ApplicationFactory ceate with a bad device sequence threw an exception other than "
     "CreateApplicationRequestError."},
    {ApplicationFactoryStatusTable::kInvalidConfigurationAccepted,
     "ApplicationFactory Create with an invalid initial configuration did not throw an exception."},
    {ApplicationFactoryStatusTable::kInvalidConfigurationOtherException,
     "ApplicationFactory Create with an invalid initial configuration threw an exception other "
     "than InvalidInitConfig."},
    {ApplicationFactoryStatusTable::kNameMismatch,
     "The name attribute of the application factory doesn't match the name parameter of the test."},
    {ApplicationFactoryStatusTable::kProfileMismatch,
     "The profile attribute of the application factory doesn't match the profile parameter of the "
     "test."},
    {0x7002F,
     "ApplicationFactory create:  Device/component pair in the created application did not match "
     "device specified in device assignment."},
    {ApplicationFactoryStatusTable::kIdentifierMismatch,
     "The ApplicaitonFactory identifier is not the software assembly ID from the software "
     "profile."},
    {0x70031,
     "No deviceAssignment sequence was returned from the CreateApplicationRequestError exception."},
    {0x70032,
     "The deviceAssignment sequence returned from the CreateApplicationRequestError exception "
     "contained too many elements."},
    {ApplicationFactoryStatusTable::kInvalidPropertyWrong,
     "The property returned in the InvalidInitConfig exception was not the same property used to "
     "create the exception."},
    {ApplicationFactoryStatusTable::kNoInvalidProperty,
     "No invalidProperty sequence was returned from the InvalidInitConfig exception."},
    {ApplicationFactoryStatusTable::kTooManyInvalidProperties,
     "The invalidProperty sequence returned from the InvalidInitConfig exception contained too "
     "many elements."},
    {0x70036, "The exception message did not provide component-related additional information."},
    {ApplicationFactoryStatusTable::kOtherDevice,
     "The application was loaded and executed on a device other than the specialized Kivo "
     "devices."},
    {ApplicationFactoryStatusTable::kControllerNotPlaced,
     "Could not find the AssemblyController in the componentDevices sequence."},
    {ApplicationFactoryStatusTable::kDisabledDeviceUsed,
     "ApplicationFactory create executed the assemblycontroller on a device that was currently "
     "DISABLED.  Create did not call allocate() on the device to insure that it was capable of "
     "executing components."},
    {ApplicationFactoryStatusTable::kAssignmentIgnored,
     "ApplicationFactory create with deviceAssignments did not start the AssemblyController on the "
     "specified device."},
    {ApplicationFactoryStatusTable::kInvalidInitConfiguration,
     "ApplicationFactory create returned the InvalidInitConfiguration exception."},
    {0x7003C,
     "The Profile Attribute returned by the ApplicationFactoty does not contain a valid profile "
     "element."},
    {ApplicationFactoryStatusTable::kListedMoreThanOnce,
     "The PseudoWaveform is listed more than once in the DomainManager's applications sequence."},
    {ApplicationFactoryStatusTable::kOtherApplicationListed,
     "The DomainManager's applications sequence holds an application after the PseudoWaveform's "
     "creation that it did not hold before."},
};

}  // namespace

// Defined outside the unnamed namespace because it is the class's static member; kRows itself can
// be reached from other files only through it. The array goes in whole, so a new row needs no
// count changed here. As an example, when the factory raises InvalidInitConfiguration, create's
// handler gives kInvalidInitConfiguration, 0x7003B, and the row under that constant supplies the
// text. Since 0x70005 reads the same, the text alone does not tell the two apart: compare codes,
// not texts.
const StatusFamily ApplicationFactoryStatusTable::family(kRows);
