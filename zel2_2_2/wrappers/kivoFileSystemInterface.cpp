/*
 * Wraps a KivoFileSystem::FileSystem, adding configure to the file operations inherited from
 * FileSystemInterface. The same object is held twice: by kivoFileSystem_ for configure, and by the
 * base class for the file operations. initializeInterface sets up both, while uninitialize touches
 * only the first. Failures of configure come back as codes of the PropertySet family, the other
 * codes named here belong to the FileSystem family.
 */
#include "wrappers/kivoFileSystemInterface.h"

#include "wrappers/FileSystemStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

// Entries are positional and follow the member order of WrapperFamily. The last two set options
// that the TestableObject wrapper's family leaves at their defaults.
const WrapperFamily kFamily = {
    FileSystemStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::FSD, "Overwriting previous instance of the FileSystem interface.\n"},
    {{CLogMsg::FSD, "No FileSystem object was provided for initializeInterface.\n"},
     {CLogMsg::FSD, nullptr}},
    FileSystemStatusTable::kInvalidParameters,
    {CLogMsg::FSD, "FileSystem initialized successfully.\n"},
    FileSystemStatusTable::kNotInitialized,
    {CLogMsg::FSD, "FileSystem Interface is not initialized.\n"},
    CLogMsg::FSD,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
    Reinitialization::clearsFlag,
    HoldReference::beforeParts,
};

// Lists the ids alone, without values, and counts from 0: two refused properties A and B give
// "There are 2 invalid properties.", "0) A" and "1) B". An empty list leaves just the count line.
void printInvalidProperties(const CF::Properties& invalid, CResultsString& results) {
  results << CLogMsg::FSD << "There are " << invalid.length() << " invalid properties.\n";
  for (CORBA::ULong i = 0; i < invalid.length(); ++i)
    results << i << ") " << invalid[i].id.in() << "\n";
}

}  // namespace

kivoFileSystemInterface::kivoFileSystemInterface() : kivoFileSystem_(kFamily) {}

uint32_t kivoFileSystemInterface::initializeInterface(KivoFileSystem::FileSystem_var fileSystem,
                                                      CResultsString& results) {
  // configure answers with two codes of the PropertySet family; they need their texts too.
  PropertySetStatusTable::family.registerRows();
  // The second step initialises the FileSystem part and returns that part's own status code.
  return kivoFileSystem_.initialize(fileSystem.in(), results,
                                    {{nullptr, [&](CResultsString& r) {
                                        // The base class gets a duplicate because it keeps a
                                        // reference of its own; fileSystem still releases the one
                                        // it holds when this call ends.
                                        return FileSystemInterface::initializeInterface(
                                            CF::FileSystem::_duplicate(fileSystem.in()), r);
                                      }}});
}

void kivoFileSystemInterface::uninitialize(CResultsString results) {
  kivoFileSystem_.uninitialize(results);
}

KivoFileSystem::FileSystem_ptr kivoFileSystemInterface::getKivoFileSystem() const {
  return kivoFileSystem_.duplicate();
}

uint32_t kivoFileSystemInterface::configure(const CF::Properties& properties,
                                            CResultsString& results) {
  // Throwaway targets for the refused properties and the message, for callers who need only the
  // code and the lines.
  ScratchOuts scratch;
  return configure(properties, scratch.invalidProperties, scratch.message, results);
}

uint32_t kivoFileSystemInterface::configure(const CF::Properties& properties,
                                            CF::Properties& invalidProperties, std::string& message,
                                            CResultsString& results) {
  using Configuration = KivoFileSystem::FileSystem;
  return kivoFileSystem_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "kivoFileSystemInterface: FileSystem properties to configure: \n"
              << "Number of FileSystem Properties:  " << properties.length() << "\n"
              << CLogMsg::DBG << properties;
      })
      .run([&] { kivoFileSystem_->configure(properties); },
           {on<Configuration::PartialConfiguration>(
                PropertySetStatusTable::kPartialConfiguration,
                [&](const Configuration::PartialConfiguration& raised, CResultsString& lines) {
                  lines << "Partial configuration exception ID: " << raised._rep_id() << ".\n";
                  // message is not written on this path, since no text is taken from a
                  // PartialConfiguration; the caller's string stays as it was.
                  invalidProperties = raised.invalidProperties;
                  printInvalidProperties(invalidProperties, lines);
                }),
            on<Configuration::InvalidConfiguration>(
                PropertySetStatusTable::kInvalidConfiguration,
                [&](const Configuration::InvalidConfiguration& raised, CResultsString& lines) {
                  lines << "Invalid configuration exception ID: " << raised._rep_id() << ".\n"
                        << "Invalid configuration exception message: " << raised.msg.in() << ".\n";
                  // Both outs are copied here because raised is gone once the handler ends. The
                  // list is then printed from the caller's copy.
                  invalidProperties = raised.invalidProperties;
                  message = raised.msg.in();
                  printInvalidProperties(invalidProperties, lines);
                })});
}
