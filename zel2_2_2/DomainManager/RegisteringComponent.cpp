/*
 * Supplies the two kinds of component a registration test can offer, a device and a service,
 * behind one interface, so that a test need not know which call it makes. A caller takes one from
 * a factory function, calls make to activate the servant and get its reference, and passes that
 * reference to registerWith and, if need be, unregisterFrom. The reference is handed back in by
 * the caller and not taken from the object, which is what lets a test pass a nil one. The object
 * holds the servant, so it must outlive the use of the reference.
 */
#include "DomainManager/RegisteringComponent.h"

#include "wrappers/DomainManagerStatusTable.h"
#include "Kivo.hh"
#include "idl/Kivo_Device_i.h"
#include "idl/Kivo_Service_i.h"
#include "idl/StationServant.h"

namespace {

using Codes = DomainManagerStatusTable;

class RegisteringDevice : public RegisteringComponent {
 public:
  // A CORBA exception while the servant is built or activated becomes kNoTestDevice, with its name
  // in a DBG line; a servant that is active but yields a nil reference gives kNoCorbaObject
  // instead.
  uint32_t make(CORBA::Object_var& reference, CResultsString& results) override {
    try {
      device_ = station::activate(new Kivo_Device_i(
          "KivoValidDevice", "/Zel2_2_2/DomainManagerXML/kivoValidDevice.spd.xml",
          "DCE:12345678-22FA-1000-8000-00A0C9E780D8:1", CF::DeviceManager::_nil()));
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::DBG << "The Kivo test Device could not be made: " << e._name() << "\n";
      return Codes::kNoTestDevice;
    }
    reference = device_.reference<Kivo::Device>();
    return CORBA::is_nil(reference.in()) ? Codes::kNoCorbaObject : 0;
  }
  uint32_t registerWith(DomainManagerInterface& domainManager, CORBA::Object_ptr component,
                        CF::DeviceManager_ptr manager, const std::string&,
                        CF::ErrorNumberType& errorNumber, std::string& message,
                        CResultsString& results) override {
    // Narrowing a nil reference gives nil again and raises nothing, so the nil case reaches
    // registerDevice as it is. The manager is only borrowed here, hence the duplicate.
    return domainManager.registerDevice(CF::Device::_narrow(component),
                                        CF::DeviceManager::_duplicate(manager), errorNumber,
                                        message, results);
  }
  uint32_t unregisterFrom(DomainManagerInterface& domainManager, CORBA::Object_ptr component,
                          const std::string&, CResultsString& results) override {
    return domainManager.unregisterDevice(CF::Device::_narrow(component), results);
  }

 private:
  station::Active<Kivo_Device_i> device_;
};

class RegisteringService : public RegisteringComponent {
 public:
  uint32_t make(CORBA::Object_var& reference, CResultsString&) override {
    service_ = station::activate(new Kivo_Service_i);
    reference = service_.reference<Kivo::Service>();
    return CORBA::is_nil(reference.in()) ? Codes::kNoCorbaObject : 0;
  }
  // Unlike the device, the service is passed on as a plain object without narrowing, and the name
  // goes with it; unregisterFrom needs that same name to take it back.
  uint32_t registerWith(DomainManagerInterface& domainManager, CORBA::Object_ptr component,
                        CF::DeviceManager_ptr manager, const std::string& name,
                        CF::ErrorNumberType& errorNumber, std::string& message,
                        CResultsString& results) override {
    return domainManager.registerService(CORBA::Object::_duplicate(component),
                                         CF::DeviceManager::_duplicate(manager), name, errorNumber,
                                         message, results);
  }
  uint32_t unregisterFrom(DomainManagerInterface& domainManager, CORBA::Object_ptr component,
                          const std::string& name, CResultsString& results) override {
    return domainManager.unregisterService(CORBA::Object::_duplicate(component), name, results);
  }

 private:
  station::Active<Kivo_Service_i> service_;
};

}  // namespace

std::unique_ptr<RegisteringComponent> RegisteringComponent::device() {
  return std::make_unique<RegisteringDevice>();
}

std::unique_ptr<RegisteringComponent> RegisteringComponent::service() {
  return std::make_unique<RegisteringService>();
}
