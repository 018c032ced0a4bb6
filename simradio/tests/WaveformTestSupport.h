/*
 * Turns profile files on disk into a live controller, factory and resource that a test can drive
 * through CORBA references. waveformPrf reads the property files, and the DeployedWaveform
 * constructor passes them with execute parameters to WaveformComponents, whose launch results
 * supply the process ids and references kept as members. After construction, counter and setMode
 * reach the controller through its query and configure operations. RecordingConsumer stands apart
 * from that path: it stores what a string port pushes until the test asks for it.
 */
#pragma once
// A pseudo waveform deployed the way the radio's application factory deploys it: controller and
// factory launched with execute parameters, the Resource made by the factory, every component
// initialized and configured, and the SAD's controller connection made. Tests then act as the
// station does, through the components' references.
#include "SourceRoot.h"
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackNaming.h"
#include "LoopbackOrb.h"
#include "PropertyValues.h"
#include "PseudoWaveform.hh"
#include "PushPorts.hh"
#include "PsuedoOperationMode.hh"
#include "ServantLifetime.h"
#include "common/PropertyFile.h"
#include "naming/NamingService.h"
#include "waveform/WaveformComponents.h"
#include "waveform/WaveformIds.h"

namespace simradio::test {

// A waveform component's PRF as the waveform's profiles hold it.
inline PropertyFile waveformPrf(const std::string& file) {
  static const std::filesystem::path source =
      (std::filesystem::path(KIVO_SOURCE_ROOT) / "simradio") / "data" / "station";
  // rfind with position 0 matches only at the start, so this is a case-sensitive prefix test.
  // PseudoWaveformResource.prf.xml does not begin with Kivo and is read from the PseudoWaveform
  // XML folder.
  const std::filesystem::path dir = file.rfind("Kivo", 0) == 0
                                        ? source / "Zel2_2_2" / "DomainManagerXML"
                                        : source / "Target2_2_2" / "PseudoWaveform" / "XML";
  return PropertyFile::fromFile((dir / file).string());
}

// Records what a station string port receives.
class RecordingConsumer : public POA_PushPorts::StringSeqConsumer {
 public:
  // Only the properties are kept, one entry per call in arrival order; the strings are dropped.
  void processStringMsg(const CF::StringSequence&, const CF::Properties& properties) override {
    std::lock_guard<std::mutex> guard(mutex_);
    received_.push_back(properties);
  }
  // Returns a copy taken under the lock, so a test can walk it while further messages are still
  // being added.
  std::vector<CF::Properties> received() {
    std::lock_guard<std::mutex> guard(mutex_);
    return received_;
  }

 private:
  std::mutex mutex_;
  std::vector<CF::Properties> received_;
};

// A string consumer of the station's, active for the holder's lifetime.
inline sca::ActiveServant<RecordingConsumer> activeConsumer() {
  sca::ActiveServant<RecordingConsumer> consumer =
      sca::activate(LoopbackOrb::instance().rootPoa(), new RecordingConsumer);
  consumer.keep();
  return consumer;
}

class DeployedWaveform {
 public:
  static NamingService& naming() { return loopbackNaming(); }

  // The suffix ends both name bindings: with the default, the controller asks for
  // PseudoWaveformAssemblyController_1. Deployments that share the naming service need different
  // suffixes to ask for different names.
  explicit DeployedWaveform(std::string suffix = "1")
      : components(LoopbackOrb::instance().orb(), LoopbackOrb::instance().rootPoa(),
                   [](CORBA::Object_ptr) { return std::string(); }),
        suffix_(std::move(suffix)) {
    using namespace waveform;
    CosNaming::NamingContext_var root = naming().root();
    // Must be set before the first launch, because execParams puts this string into each
    // component's parameters. The String_var frees the ORB's string once it has been copied.
    contextIor = CORBA::String_var(LoopbackOrb::instance().orb()->object_to_string(root)).in();
    auto ac =
        components.launch(kAssemblyControllerImplementation,
                          execParams(kAssemblyControllerId, "PseudoWaveformAssemblyController_"),
                          waveformPrf("PseudoWaveformAssemblyController.prf.xml"));
    // The factory also gets the resource's PRF, since the resource is created by the factory and
    // has no launch of its own.
    auto rf = components.launch(kResourceFactoryImplementation,
                                execParams(kResourceFactoryId, "PseudoWaveformResourceFactory_"),
                                waveformPrf("PseudoWaveformResourceFactory.prf.xml"),
                                waveformPrf("PseudoWaveformResource.prf.xml"));
    controllerPid = ac.processId;
    factoryPid = rf.processId;
    controller = PseudoWaveform::AssemblyController::_narrow(ac.reference);
    factory = PseudoWaveform::ResourceFactory::_narrow(rf.reference);
    controller->initialize();
    controller->configure(props({{"ASSEMBLYCONTROLLER_WRITEONLY", any(CORBA::ULong(2048))}}));
    resource = factory->createResource((std::string(kResourceId) + ":PseudoWaveform").c_str(),
                                       CF::Properties());
    resource->initialize();
    resource->configure(props({{"PW_RESOURCE_LABEL", anyString("PseudoWaveform Resource")}}));
    // The resource holds the uses side, so connectPort is called on its port and given the
    // controller's provides port.
    CORBA::Object_var uses = resource->getPort(kResourceControllerPort);
    controllerPort = CF::Port::_narrow(uses);
    CORBA::Object_var provides = controller->getPort(kXmlProvidesPort);
    controllerPort->connectPort(provides, "PW_CONTROLLER_CONNECTION");
    CORBA::Object_var stringPort = resource->getPort(kResourceStringPort);
  }

  CF::Properties execParams(const char* instantiationId, const char* bindingPrefix) {
    return props({{waveform::kComponentIdentifierParam,
                   anyString((std::string(instantiationId) + ":PseudoWaveform").c_str())},
                  {waveform::kNameBindingParam, anyString((bindingPrefix + suffix_).c_str())},
                  {waveform::kNamingContextParam, anyString(contextIor.c_str())}});
  }

  // The property goes out with an empty Any and query fills it in place. If the reply does not
  // hold an unsigned long, the extraction fails and the result stays 0.
  CORBA::ULong counter(const char* id) {
    CF::Properties p = props({{id, CORBA::Any()}});
    controller->query(p);
    CORBA::ULong value = 0;
    p[0].value >>= value;
    return value;
  }

  void setMode(PsuedoOperationMode::EPseudoOperationMode mode) {
    controller->configure(props({{"ASSEMBLYCONTROLLER_OPERATION_MODE", any(mode)}}));
  }

  // Declared first and so destroyed last, after the references below have been released.
  waveform::WaveformComponents components;
  std::string contextIor;
  CORBA::ULong controllerPid = 0;
  CORBA::ULong factoryPid = 0;
  PseudoWaveform::AssemblyController_var controller;
  PseudoWaveform::ResourceFactory_var factory;
  CF::Resource_var resource;
  CF::Port_var controllerPort;

 private:
  std::string suffix_;
};

}  // namespace simradio::test
