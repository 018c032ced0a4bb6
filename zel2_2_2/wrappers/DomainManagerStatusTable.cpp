/*
 * Pairs the status codes of the DomainManager tests with the sentences an operator reads for them,
 * and hands the pairs to the rest of the program as one StatusFamily. A row takes its code either
 * as a number, such as 0x40018, or as a constant of DomainManagerStatusTable, so a changed
 * constant moves its text along with it while a numeric row has to be edited here. The rows sit in
 * an unnamed namespace, which leaves the family as the way other files reach them. A text need not
 * identify its code: 0x40077 and 0x400B0 carry the same sentence.
 */
#include "wrappers/DomainManagerStatusTable.h"

namespace {

// Texts exactly as the operator has always read them, misspellings included. Codes the tests
// return without a row here show Core's text for an unknown code.
constexpr StatusRow kRows[] = {
    {0x40000, "Start DMR Errors"},
    {DomainManagerStatusTable::kNotInitialized,
     "The DomainManager must be initialized before running this test."},
    {DomainManagerStatusTable::kTestProcessingError,
     "The DomainManager has had an interal processing error while running a test.  Check the "
     "individual test for more information."},
    {DomainManagerStatusTable::kDeviceManagerNotRegistered,
     "DomainManager:  DeviceManagerNotRegistered exception.  The registering DeviceManager for "
     "this Device is not registered with the DomainManager."},
    {DomainManagerStatusTable::kNotFound, "The specified DomainManager was not found."},
    {DomainManagerStatusTable::kInvalidFileName,
     "DomainManager:  InvalidFileName exception, check the CF log, if available, for file name"},
    {DomainManagerStatusTable::kInvalidProfile,
     "DomainManager:  InvalidProfile exception, check the CF log, if available, for details"},
    {DomainManagerStatusTable::kInvalidIdentifier,
     "DomainManager:  InvalidIdentifer exception.  Check the CF log, if available, for details."},
    {DomainManagerStatusTable::kRegisterError,
     "DomainManager:  RegisterError exception.  Check the CF log, if available, for details."},
    {DomainManagerStatusTable::kUnregisterError,
     "DomainManager:  UnregisterError exception.  Check the CF log, if available, for details."},
    {DomainManagerStatusTable::kApplicationInstallationError,
     "DomainManager:  ApplicationInstallationError exception.  Check CF log, if available, for "
     "details."},
    {DomainManagerStatusTable::kInvalidEventChannelName,
     "DomainManager:  InvalidEventChannelName exception.  Check Kivo log for details."},
    {DomainManagerStatusTable::kAlreadyConnected,
     "DomainManager:  Event Channel AlreadyConnected exception.  Check Kivo log for details."},
    {DomainManagerStatusTable::kNotConnected,
     "DomainManager:  Event Channel NotConnected exception.  Check Kivo log for details."},
    {DomainManagerStatusTable::kApplicationUninstallationError,
     "DomainManager:  ApplicationUninstallationError exception.  Check CF log, if available, for "
     "details."},
    {DomainManagerStatusTable::kFileMgrNil,
     "Access of the DomainManager's fileMgr Attribute returned a CORBA _nil()."},
    {DomainManagerStatusTable::kOtherFileSystemAtMountPoint,
     "The DomainManager's FileMgr holds another FileSystem than the DeviceManager's own at its "
     "mount point."},
    {DomainManagerStatusTable::kFileSystemNotMounted,
     "The DeviceManager's FileSystem was not found within the DomainManager's FileMgr."},
    {DomainManagerStatusTable::kInvalidObjectReference,
     "DomainManager:  InvalidObjectReference.  An invalid object has been passed to the Core "
     "Framework."},
    {DomainManagerStatusTable::kNilDeviceManagerAccepted,
     "Registering a CORBA::_nil() object as a DeviceManager failed to throw an exception."},
    {DomainManagerStatusTable::kNilDeviceManagerOtherException,
     "Registering a CORBA::_nil() object as a DeviceManager threw and exception other than the "
     "InvalidObjectReference exception."},
    {DomainManagerStatusTable::kNilDeviceAccepted,
     "Registering a CORBA::_nil() object as a Device failed to throw an exception."},
    {DomainManagerStatusTable::kNilDeviceOtherException,
     "Registering a CORBA::_nil() object as a Device threw and exception other than the "
     "InvalidObjectReference exception."},
    {0x40018, "Installing an Application with a missing SAD file failed to throw an exception."},
    {0x40019,
     "Installing an Application with a missing SAD file threw an exception other than the "
     "InvalidFileName exception."},
    {0x4001A, "Installing an Application with a missing SPD file failed to throw an exception."},
    {0x4001B,
     "Installing an Application with a missing SPD file threw an exception other than the "
     "InvalidFileName exception."},
    {0x4001C, "Installing an Application with a missing PRF file failed to throw an exception."},
    {0x4001D,
     "Installing an Application with a missing PRF file threw an exception other than the "
     "InvalidFileName exception."},
    {0x4001E, "Installing an Application with a missing SCD file failed to throw an exception."},
    {0x4001F,
     "Installing an Application with a missing SCD file threw an exception other than the "
     "InvalidFileName exception."},
    {0x40020, "Installing an Application with a missing DTD file failed to throw an exception."},
    {0x40021,
     "Installing an Application with a missing DTD file threw an exception other than the "
     "InvalidFileName exception."},
    {0x40022,
     "Installing an Application with a bad element in the SAD file failed to throw an exception."},
    {0x40023,
     "Installing an Application with a bad element in the SAD file threw an exception other than "
     "the InvalidProfile exception."},
    {0x40024,
     "Installing an Application with a bad element in the SPD file failed to throw an exception."},
    {0x40025,
     "Installing an Application with a bad element in the SPD file threw an exception other than "
     "the InvalidProfile exception."},
    {0x40026,
     "Installing an Application with a bad element in the SCD file failed to throw an exception."},
    {0x40027,
     "Installing an Application with a bad element in the SCD file threw an exception other than "
     "the InvalidProfile exception."},
    {0x40028,
     "Installing an Application with a bad element in the PRF file failed to throw an exception."},
    {0x40029,
     "Installing an Application with a bad element in the PRF file threw an exception other than "
     "the InvalidProfile exception."},
    {DomainManagerStatusTable::kNilManagerUnregisterAccepted,
     "Unregistering a CORBA::_nil() Object as a DeviceManager failed to throw an exception."},
    {DomainManagerStatusTable::kNilManagerUnregisterOtherException,
     "Unregistering a CORBA::_nil() Object as a DeviceManager threw and exception other than the "
     "InvalidObjectReference exception."},
    {DomainManagerStatusTable::kNilDeviceUnregisterAccepted,
     "Unregistering a CORBA::_nil() Object as a Device failed to throw an exception."},
    {DomainManagerStatusTable::kNilDeviceUnregisterOtherException,
     "Unregistering a CORBA::_nil() Object as a Device threw and exception other than the "
     "InvalidObjectReference exception."},
    {0x4002E, "Uninstalling an invalid application ID failed to throw an exception."},
    {0x4002F,
     "Uninstalling an invalid application ID threw and exception other than the InvalidIdentifier "
     "exception."},
    {0x40030, "Device Manager did not register with the DomainManager on startup."},
    {DomainManagerStatusTable::kApplicationAlreadyInstalled,
     "This application has already been installed.  Applications can only be installed once."},
    {0x40032, "Installing an Application with a missing Code file failed to throw an exception."},
    {0x40033,
     "Installing an Application with a missing Code file threw an exception other than the "
     "InvalidFileName exception."},
    {0x40034, "The Application did not uninstall.  Check CF log, if avaialable, for details."},
    {0x40035, "The Application did not install.  Check CF log, if available, for details."},
    {DomainManagerStatusTable::kFactoryNotRemoved,
     "Uninstalling an application did not remove the corresponding application factory."},
    {DomainManagerStatusTable::kCouldNotRegisterDevice,
     "The DomainManager could not register a device."},
    {0x40038, "The DomainManager could not unregister a device."},
    {0x40039, "Unregistering a Device failed because the adminState of the Device is UNLOCKED."},
    {0x4003A, "Could not find the ApplicationFactory with the corresponding software profile."},
    {0x4003B,
     "Could not successfully install the intial Application used for subsequent error testing."},
    {0x4003C, "Unregistering a Device with an adminState of UNLOCKED did not throw an exception."},
    {0x4003D,
     "Unregistering a Device with an adminState of UNLOCKED threw an exception other than "
     "InvalidAdminState."},
    {0x4003E, "Installing an already installed Application did not throw an exception."},
    {0x4003F,
     "Installing an already installed Application threw an exception other than "
     "ApplicationInstallationError."},
    {DomainManagerStatusTable::kNoFileSystemForInstall,
     "No filesystem found that can be used for the test DeviceManager"},
    {0x40041,
     "The Registering DeviceManager was not added to the DomainManager's deviceManagers sequence"},
    {0x40042,
     "Unregistering a DeviceManager with an adminState of UNLOCKED did not throw an exception."},
    {0x40043,
     "Unregistering a DeviceManager with an adminState of UNLOCKED threw an exception other than "
     "InvalidAdminState."},
    {0x40044, "The DomainManager could not unregister a DeviceManager."},
    {0x40045, "The DomainManager could not register a DeviceManager."},
    {0x40046, "Mounting of a FileSystem on the test DeviceManager failed."},
    {0x40047, "Could not find the DeviceManager's FileSystem in the DomainManager's fileMgr."},
    {0x40048,
     "Unregister DeviceManager did not remove the DeviceManager's FileSystem from the "
     "DomainManager's fileMgr."},
    {0x40049, "The specified Log could not be found in the DomainManager."},
    {DomainManagerStatusTable::kDeviceManagerNotFound,
     "The specified DeviceManager could not be found in the DomainManager."},
    {DomainManagerStatusTable::kApplicationNotFound,
     "The specified Application could not be found in the DomainManager."},
    {DomainManagerStatusTable::kApplicationFactoryNotFound,
     "The specified ApplicationFactory could not be found in the DomainManager."},
    {DomainManagerStatusTable::kDeviceNotFound, "Could not find the specified Device."},
    {0x4004E, "The Log Record's producerId was not the DomainManager."},
    {0x4004F, "The Log Record's Level was not ADMINISTRATIVE_EVENT."},
    {DomainManagerStatusTable::kNoPushConsumer,
     "The DomainManager could not successfully instantiate a CosEvent::PushConsumer."},
    {0x40051,
     "The Log Record did not contain a reference to the invalid file name that caused the "
     "InvalidFileName exception."},
    {0x40052,
     "The Log Record did not contain a reference to the invalid element that caused the "
     "InvalidProfile exception."},
    {DomainManagerStatusTable::kNoTestDevice,
     "An implementation could not be created for the KivoTestDevice."},
    {DomainManagerStatusTable::kNoCorbaObject,
     "A CORBA object could not be created from the given implementation."},
    {0x40055, "Could not find a Log Record to validate the data it contains."},
    {DomainManagerStatusTable::kNilParentDeviceAccepted,
     "Registering a valid Device with a CORBA::_nil() as a parent DeviceManager failed throw an "
     "exception."},
    {DomainManagerStatusTable::kNilParentDeviceOtherException,
     "Registering a valid Device with a CORBA::_nil() as a parent DeviceManager threw an exception "
     "other than InvalidObjectException."},
    {0x40058,
     "Registering a CORBA::_nil() object as a Device failed to throw an exception."},
    {DomainManagerStatusTable::kNilParentServiceAccepted,
     "Registering a valid Service with a CORBA::_nil() as a parent DeviceManager did not throw an "
     "exception."},
    {0x4005A,
     "Registering a valid Device with a CORBA::_nil() as a parent DeviceManager threw an exception "
     "other than InvalidObjectException."},
    {DomainManagerStatusTable::kNilServiceUnregisterAccepted,
     "Unregistering a CORBA::_nil() Object as a Service failed to throw an exception."},
    {DomainManagerStatusTable::kNilServiceUnregisterOtherException,
     "Unregistering a CORBA::_nil() Object as a Service threw and exception other than the "
     "InvalidObjectReference exception."},
    {DomainManagerStatusTable::kMissingSpdAccepted,
     "Registering a Device with a missing SPD file failed to throw an exception."},
    {DomainManagerStatusTable::kMissingSpdOtherException,
     "Registering a Device with a missing SPD file threw an exception other than the "
     "InvalidFileName exception."},
    {DomainManagerStatusTable::kMissingPrfAccepted,
     "Registering a Device with a missing PRF file failed to throw an exception."},
    {DomainManagerStatusTable::kMissingPrfOtherException,
     "Registering a Device with a missing PRF file threw an exception other than the "
     "InvalidFileName exception."},
    {DomainManagerStatusTable::kMissingScdAccepted,
     "Registering a Device with a missing SCD file failed to throw an exception."},
    {DomainManagerStatusTable::kMissingScdOtherException,
     "Registering a Device with a missing SCD file threw an exception other than the "
     "InvalidFileName exception."},
    {DomainManagerStatusTable::kMissingDtdAccepted,
     "Registering a Device with a missing DTD file failed to throw an exception."},
    {DomainManagerStatusTable::kMissingDtdOtherException,
     "Registering a Device with a missing DTD file threw an exception other than the "
     "InvalidFileName exception."},
    {0x40065,
     "Registering a Device with a bad element in the SAD file failed to throw an exception."},
    {0x40066,
     "Registering a Device with a bad element in the SAD file threw an exception other than the "
     "InvalidProfile exception."},
    {DomainManagerStatusTable::kInvalidSpdAccepted,
     "Registering a Device with a bad element in the SPD file failed to throw an exception."},
    {DomainManagerStatusTable::kInvalidSpdOtherException,
     "Registering a Device with a bad element in the SPD file threw an exception other than the "
     "InvalidProfile exception."},
    {DomainManagerStatusTable::kInvalidScdAccepted,
     "Registering a Device with a bad element in the SCD file failed to throw an exception."},
    {DomainManagerStatusTable::kInvalidScdOtherException,
     "Registering a Device with a bad element in the SCD file threw an exception other than the "
     "InvalidProfile exception."},
    {DomainManagerStatusTable::kInvalidPrfAccepted,
     "Registering a Device with a bad element in the PRF file failed to throw an exception."},
    {DomainManagerStatusTable::kInvalidPrfOtherException,
     "Registering a Device with a bad element in the PRF file threw an exception other than the "
     "InvalidProfile exception."},
    {0x4006D, "The DomainManager's name was not the expected name."},
    {0x4006E, "The DomainManager's naming context contained an invalid character."},
    {DomainManagerStatusTable::kUnknownIdentifierUninstalled,
     "Uninstalling an Application with an invalid identifier failed to throw an exception."},
    {DomainManagerStatusTable::kUnknownIdentifierOtherException,
     "Uninstalling an Application with an invalid identifier threw an exception other than the "
     "InvalidIdentifier exception."},
    {0x40071,
     "Registering a Device that causes a RegisterError exception failed to throw an exception."},
    {0x40072,
     "Registering a Device that causes a RegisterError exception threw an exception other than the "
     "RegisterError exception."},
    {DomainManagerStatusTable::kFileDoesNotExist, "The referenced file does not exist!"},
    {DomainManagerStatusTable::kNoTestDeviceManager,
     "An implementation could not be created for the KivoTestDeviceManager."},
    {DomainManagerStatusTable::kNoKivoFileSystem,
     "An implementation could not be created for the KivoFileSystem."},
    {0x40076,
     "Registering a Service that causes a RegisterError exception failed to throw an exception."},
    {0x40077,
     "Registering a DeviceManager that causes a RegisterError exception threw an exception other "
     "than the RegisterError exception."},
    {0x40078,
     "Registering a DeviceManager that causes a RegisterError exception failed to throw an "
     "exception."},
    {DomainManagerStatusTable::kNamedDomainManagerNotFound,
     "Could not find a DomainManager with the specified name.  Check the name and try again."},
    {0x4007A, "Could not find the requested LogService.  Check the Kivo log for more details."},
    {DomainManagerStatusTable::kUninstalledFactoryListed,
     "The ApplicationFactory is still in the DomainManager's applicationFactories after "
     "uninstallApplication returned and the delay ran out."},
    {DomainManagerStatusTable::kTestDeviceManagerLookupFailed,
     "The DomainManager's deviceManagers could not be read to find a DeviceManager registered "
     "under the test DeviceManager's identifier.  Check the Kivo log for more details."},
    {DomainManagerStatusTable::kServiceNotFound,
     "Could not find the requested Service.  Check the Kivo log for more details."},
    {0x4007F, "UninstallApplication did not remove all application files."},
    {DomainManagerStatusTable::kEventAfterUnregistration,
     "An event was received on an EventChannel after calling unregisterFromEventChannel.\n"},
    {0x40081,
     "Installing Application with a DTD that is not compliant with Appendix D of SCA 2.2.2, did "
     "not throw an exception."},
    {0x40082,
     "Installing Application with a DTD that is not compliant with Appendix D of SCA 2.2.2, "
     "exception thrown other than the expected InvalidProfile exception."},
    {DomainManagerStatusTable::kNoTestService,
     "An implementation could not be created for the KivoTestService."},
    {0x40084,
     "Unregistering a service with an interal processing error failed to throw an exception."},
    {0x40085,
     "Unregistering a service with an interal processing error threw an exception other than "
     "UnregisterError."},
    {0x40086,
     "Unregistering a DeviceManager with an interal processing error failed to throw an "
     "exception."},
    {0x40087,
     "Unregistering a DeviceManager with an interal processing error threw an exception other than "
     "UnregisterError."},
    {0x40088,
     "Unregistering a Device with an interal processing error failed to throw an exception."},
    {0x40089,
     "Unregistering a Device with an interal processing error threw an exception other than "
     "UnregisterError."},
    {0x4008A, "The framework reset variable must be true for this test to run."},
    {DomainManagerStatusTable::kNoServiceApplication,
     "Unable to create an application with a Service connection."},
    {DomainManagerStatusTable::kNoEventReceived,
     "No event was received on a channel while expecting an event."},
    {DomainManagerStatusTable::kServiceConnectionWrong,
     "An application's connection to its service was not established properly."},
    {DomainManagerStatusTable::kAnyExtractionFailed,
     "Could not extract value from a CORBA::Any into the expected type."},
    {0x40092,
     "Unregistering a DeviceManager did not disconnect PushConsumers/PushSuppliers from the "
     "EventService."},
    {DomainManagerStatusTable::kEmptyExceptionMessage,
     "No component-dependent additional message contained in the exception message."},
    {0x40095, "Installing an Application that was already installed did not throw an exception."},
    {0x40096,
     "Installing an Application that was already installed threw an exception other than "
     "ApplicationAlreadyInstalled."},
    {DomainManagerStatusTable::kDeviceChannelNotDisconnected,
     "Unregistering a Device did not disconnect the Device's EventChannel."},
    {0x40098,
     "This test must have its default prompt parameter overwritten and prompting enabled to run "
     "correctly."},
    {0x40099,
     "The DomainName should not be DomainName.  It should be a unique identifier for a specific "
     "Core Framework."},
    {DomainManagerStatusTable::kDeviceManagersMemberNotDeviceManager,
     "The DomainManager's deviceManagers attribute sequence contain an object that could not be "
     "narrowed to a CF DeviceManager."},
    {DomainManagerStatusTable::kApplicationsMemberNotApplication,
     "The DomainManager's applications attribute sequence contain an object that could not be "
     "narrowed to a CF Application."},
    {DomainManagerStatusTable::kApplicationFactoriesMemberNotFactory,
     "The DomainManager's applicationFactories attribute sequence contain an object that could not "
     "be narrowed to a CF ApplicationFactory."},
    {DomainManagerStatusTable::kMissingCodeAccepted,
     "Registering a Device with a missing Code file failed to throw an exception."},
    {DomainManagerStatusTable::kMissingCodeOtherException,
     "Registering a Device with a missing Code file threw an exception other than the "
     "InvalidProfile exception."},
    {DomainManagerStatusTable::kNoAllocationAccepted,
     "Registering a Device that has no allocation properties failed to throw an exception."},
    {DomainManagerStatusTable::kNoAllocationOtherException,
     "Registering a Device  that has no allocation properties threw an exception other than the "
     "InvalidProfle exception."},
    {DomainManagerStatusTable::kUnknownChannelAccepted,
     "RegisterWithEventChannel with an invalid EventChannel name failed to throw an exception."},
    {DomainManagerStatusTable::kUnknownChannelOtherException,
     "RegisterWithEventChannel with an invalid EventChannel name threw an exception other than "
     "InvalidEventChannelName."},
    {DomainManagerStatusTable::kSecondConnectionAccepted,
     "RegisterWithEventChannel to an EventChannel that the PushConsumer Object is already "
     "connected to failed to throw an exception."},
    {DomainManagerStatusTable::kSecondConnectionOtherException,
     "RegisterWithEventChannel to an EventChannel that the PushConsumer Object is already "
     "connected to threw an exception other than InvalidEventChannelName."},
    {DomainManagerStatusTable::kDeviceChannelNotConnected,
     "The Device was not connected to the KIVO_DEVMGR_EVENT EventChannel during registerDevice."},
    {DomainManagerStatusTable::kFrameworkNotRestarted,
     "The framework was not reset.  The DeviceManager created during setup is still present."},
    {DomainManagerStatusTable::kSetupNotRun,
     "The setup section of this test must be run successfully before this section of the test is "
     "run."},
    {0x400A8, "No Log Record was produced to validate."},
    {DomainManagerStatusTable::kInvalidManagerProfileAccepted,
     "Registering a DeviceManager with an invalid profile did not throw an exception."},
    {DomainManagerStatusTable::kInvalidManagerProfileOtherException,
     "Registering a DeviceManager with an invalid profile threw an exception other than "
     "InvalidProfile."},
    {DomainManagerStatusTable::kNoExecutableFileName,
     "Could not use the SAD file to determine the executable file name."},
    {DomainManagerStatusTable::kUnregisteredManagerAccepted,
     "Registering a Device with a parent DeviceManager that isn't registered with the "
     "DomainManager failed to throw an exception."},
    {DomainManagerStatusTable::kUnregisteredManagerOtherException,
     "Registering a Device with a parent DeviceManager that isn't registered with the "
     "DomainManager threw an exception other than DeviceManagerNotRegistered."},
    {DomainManagerStatusTable::kIdentifierEmpty, "The DomainManager's identifier is empty."},
    {DomainManagerStatusTable::kIdentifierMismatch,
     "The DomainManager's identifier doesn't match the DMD."},
    {0x400B0,
     "Registering a DeviceManager that causes a RegisterError exception threw an exception other "
     "than the RegisterError exception."},
    {0x400B1,
     "Registering a CORBA::_nil() object as a Device threw and exception other than the "
     "InvalidObjectReference exception."},
    {0x400B2,
     "Uninstalling an Application that causes an UninstallError failed to throw an exception."},
    {0x400B3,
     "Uninstalling an Application that causes an UninstallError threw an exception other than the "
     "InvalidIdentifier exception."},
    {DomainManagerStatusTable::kLogRecordForDisabledLevel,
     "Received a LogRecord for a level that was disabled by configuring the PRODUCER_LOG_LEVEL "
     "sequence."},
    {0x400B5, "Error accessing Domain Mgr's fileMgr"},
    {DomainManagerStatusTable::kNameComponentWithKind,
     "Encountered a NameComponent with a 'kind' element that was not a null string."},
    {0x400B7, "User specified that no log service is present.  Cannot test all requirements."},
    {0x400B8, "The DomainManager query did not throw an UnknownProperties exception."},
    {0x400B9, "Unable to narrow DomainManager."},
    {DomainManagerStatusTable::kNamingIdNotDmdName,
     "The naming context's ID *does not* match the DMD domainmanagerconfiguration name attribute."},
    {0x400BB, "The DomainManager's DeviceManagers sequence is empty."},
    {DomainManagerStatusTable::kServiceNotDisconnected,
     "The DomainManager did not disconnect the Application when the service was unregistered."},
    {DomainManagerStatusTable::kEmptyContextName, "Name Context is an Empty string."},
    {DomainManagerStatusTable::kNamingListFailed,
     "An exception occured when attempting to retrieve a Naming Service listing."},
    {0x400BF,
     "The Profile Attribute returned by the DomainManager does not contain a valid profile "
     "element."},
    {0x400C0, "Kivo can NOT NULLIFY the Device Manager's Object Reference."},
    {0x400C1,
     "The KIVO_DEVMAN_EVENTS channel already exists before the call of registerDeviceManager."},
    {0x400C2,
     "KivoValidDevMgr's Device #1 still exists in DomMgr's Sequence after an UnRegDevMgr call."},
    {0x400C3,
     "KivoValidDevMgr's Device #2 still exists in DomMgr's Sequence after an UnRegDevMgr call."},
    {0x400C4,
     "KivoValidDevMgr's Service still exists in DomMgr's Sequence after an UnRegDevMgr call."},
    {0x400C5, "KivoValidDeviceManager still exists in the DomainManager's sequence."},
    {DomainManagerStatusTable::kNilServiceAccepted,
     "Registering a CORBA::_nil() object as a Service failed to throw an exception."},
    {DomainManagerStatusTable::kNilServiceOtherException,
     "Registering a CORBA::_nil() object as a Service threw an exception other than the "
     "InvalidObjectReference exception."},
    {DomainManagerStatusTable::kNilParentServiceOtherException,
     "Registering a valid Service with a CORBA::_nil() as a parent DeviceManager threw an "
     "exception other than InvalidObjectReference."},
    {DomainManagerStatusTable::kUnregisteredManagerServiceAccepted,
     "Registering a Service with a parent DeviceManager that isn't registered with the "
     "DomainManager failed to throw an exception."},
    {DomainManagerStatusTable::kUnregisteredManagerServiceOtherException,
     "Registering a Service with a parent DeviceManager that isn't registered with the "
     "DomainManager threw an exception other than DeviceManagerNotRegistered."},
    {DomainManagerStatusTable::kNonPathAccepted,
     "Installing an Application with a profile name that is not an absolute path failed to throw "
     "an exception."},
    {DomainManagerStatusTable::kNonPathOtherException,
     "Installing an Application with a profile name that is not an absolute path threw an "
     "exception other than the InvalidFileName exception."},
    {DomainManagerStatusTable::kEnabledLevelRecordNotFound,
     "No LogRecord was found for a level that was enabled by configuring the PRODUCER_LOG_LEVEL "
     "sequence."},
    {DomainManagerStatusTable::kDeviceManagerListedTwice,
     "The DomainManager's deviceManagers lists one DeviceManager object more than once."},
    {DomainManagerStatusTable::kApplicationListedTwice,
     "The DomainManager's applications lists one Application object more than once."},
    {DomainManagerStatusTable::kApplicationFactoryListedTwice,
     "The DomainManager's applicationFactories lists one ApplicationFactory object more than "
     "once."},
};

}  // namespace

// The family takes the whole array, whose length the compiler deduces from the rows, so a row
// added above needs no count changed here. The rows are constexpr at namespace scope: they are in
// place before any constructor runs at startup and last until the program ends, so the family can
// refer to them without owning them. That covers the rows only. If constructing the family takes
// run-time work, a static object in another file that reads it while being initialized has no
// guaranteed order against this definition.
const StatusFamily DomainManagerStatusTable::family(kRows);
