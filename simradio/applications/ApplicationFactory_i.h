#pragma once
// The factory of one installed application: named and identified as its SAD, its profile the
// path it was installed from. create deploys a new application (ApplicationDeployer), writes the
// factory's log record, announces the application on the domain's channel and hands it to the
// domain's list of applications.
#include <functional>
#include <memory>
#include <string>

#include "CF.hh"
#include "ServantLifetime.h"
#include "applications/ApplicationContext.h"
#include "applications/ApplicationProfile.h"
#include "log/LogWriter.h"

namespace simradio {

class Application_i;

class ApplicationFactory_i : public POA_CF::ApplicationFactory {
 public:
  // Takes the new application into the domain's list, which ends it.
  using Adopt = std::function<void(sca::ActiveServant<Application_i> application)>;
  using Released = std::function<void(const std::string& applicationId, bool endObject)>;

  ApplicationFactory_i(const ApplicationContext& context,
                       std::shared_ptr<const ApplicationProfile> profile, Adopt adopt,
                       Released released);

  void activated(const sca::Activation& self);
  CF::ApplicationFactory_ptr reference() const;
  const std::string& id() const { return profile_->assembly.id; }
  const ApplicationProfile& applicationProfile() const { return *profile_; }

  char* name() override;
  char* identifier() override;
  char* softwareProfile() override;
  CF::Application_ptr create(const char* name, const CF::Properties& initConfiguration,
                             const CF::DeviceAssignmentSequence& deviceAssignments) override;

  PortableServer::POA_ptr _default_POA() override;

 private:
  // A record of the factory's, written as the factory.
  void write(uint16_t level, const std::string& text);

  const ApplicationContext& context_;
  const std::shared_ptr<const ApplicationProfile> profile_;
  Adopt adopt_;
  Released released_;
  LogWriter log_;
  CF::ApplicationFactory_var self_;
};

}  // namespace simradio
