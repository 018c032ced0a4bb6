#pragma once
// The checks that every test group shares: did an operation raise the exception a requirement
// demands, is a profile attribute a profile element naming a
// file that exists, do a profile and everything it references follow the SCA DTDs, are two CORBA
// values equal, is an identifier a DCE UUID. One instance serves the whole process.
#include <cstdint>
#include <string>

#include <omniORB4/CORBA.h>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/CallJudgement.h"
#include "XMLUtils/XMLFileType.h"

class DeviceInterface;
class DeviceManagerInterface;
class XMLUtilsInterface;

class PiloCommon {
 public:
  static PiloCommon* instance();

  // Blocks the calling thread; the time goes through the station's wait scale.
  void sleep(uint32_t milliseconds);
  CResultsString& printProperties(const CF::Properties& properties, CResultsString& results);

  // 0 when received is the exception expected names. Two codes whose exceptions print alike
  // (InvalidFileName of the DomainManager and of a FileSystem) are the same exception.
  // 0x10011 nothing raised, 0x10012 another exception, 0x10013 a status that is no exception.
  uint32_t checkExpectedStatus(unsigned long expected, unsigned long received,
                               CResultsString& results);
  // 0 and the exception's printed name, or 0x10013 for a code that stands for no exception.
  uint32_t getExceptionName(unsigned long status, std::string& name);


  // Looks through the registered devices of every device manager of the domain; 0 with both
  // wrappers bound, else 0x60006 (also for a domain without device managers) or the code of the
  // last device manager's failing step.
  uint32_t findDeviceInDomain(const std::string& deviceId, DeviceInterface& device,
                              DeviceManagerInterface& deviceManager, CResultsString& results);
  uint32_t findDeviceInDomain(const std::string& deviceId, DeviceInterface& device,
                              CResultsString& results);

  // What a profile attribute holds: a profile element naming the file, the profile's complete
  // XML, or neither of the forms the profile rules allow.
  enum class ProfileForm { profileElement, completeXml, neither };

  // A nil file system means the domain's FileManager. A relative file name gets a "/" in front
  // and is then checked like an absolute one.
  uint32_t validateProfileAttribute(const std::string& profileAttribute, XMLFileType type,
                                    CF::FileSystem_ptr fileSystem, bool& isProfileElement,
                                    std::string& fileName, CResultsString& results);
  // The same, telling the form: a failure with ProfileForm::neither is the attribute's own (the
  // check of its form ran and failed); any other failure is one of the file it names, or of
  // reading it.
  uint32_t validateProfileAttribute(const std::string& profileAttribute, XMLFileType type,
                                    CF::FileSystem_ptr fileSystem, ProfileForm& form,
                                    std::string& fileName, CResultsString& results);
  uint32_t validateProfileAttribute(const std::string& profileAttribute, XMLFileType type,
                                    bool& isProfileElement, std::string& fileName,
                                    CResultsString& results);
  // What a failed validateProfileAttribute says of the attribute, given the watch around it: FAILED
  // when the attribute has neither form (resting on no call here: the caller adds its read), or
  // names a file the file system answered it does not hold; no verdict when the look for the file
  // was refused, which fails the look's own requirement as a secondary verdict, or unanswered.
  static CallJudgement::Verdict judgeFailedProfile(uint32_t status, ProfileForm form,
                                                   const CommunicationWatch& validating,
                                                   CResultsString& results);
  // Reports OE0588 (primary) on the outcome of the validation walk.
  uint32_t validateXMLFileAndReferences(const std::string& fileName, XMLFileType type,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t validateXMLFileAndReferences(const std::string& fileName, XMLFileType type,
                                        CResultsString& results);
  // The same walk going on through files that are well-formed but depart from their DTDs (each
  // still fails the validation, and is named); `referencesFound` tells that every file the walk
  // reached was found and followed, whatever their form.
  uint32_t validateXMLFileAndReferences(const std::string& fileName, XMLFileType type,
                                        CF::FileSystem_ptr fileSystem, bool& referencesFound,
                                        CResultsString& results);

  // 0 equal; 0x10015 kinds differ, 0x10016 a value cannot be read, 0x10017 not equal (a NaN is
  // equal to nothing), 0x10018 a kind it cannot compare.
  uint32_t compareValues(CORBA::Any first, CORBA::Any second, CResultsString& results);
  bool checkUUIDFormat(const char* identifier, CResultsString& results);
  // Each octet as one character, appended.
  void appendOctets(const CF::OctetSequence& octets, std::string& text);

 private:
  PiloCommon() = default;
  // The walk of validateXMLFileAndReferences with that reader; OE0588 on its outcome.
  uint32_t validateWalk(XMLUtilsInterface& xml, const std::string& fileName, XMLFileType type,
                        CF::FileSystem_ptr fileSystem, CResultsString& results);
};

// The integer kinds (short, long, their unsigned forms, char, octet) compared with value; any
// other kind is never equal.
bool isAnyValueEqual(int value, const CORBA::Any& any);
bool isAnyValueDifferent(int value, const CORBA::Any& any);
