/*
 * Turns an application's profile into running, configured and connected components on the domain's
 * devices, and takes them down again. deploy checks the request and then places, starts,
 * configures and connects, passing one DeployedApplication from step to step. Each step writes
 * into that record what it obtained, and release works from the record alone, so anything acquired
 * but not recorded would stay behind. A step that cannot go on calls fail, which releases what the
 * record holds and then throws. The Faults switches make single steps deviate on purpose; with
 * them off the normal path runs.
 */
#include "applications/ApplicationDeployer.h"

#include <algorithm>
#include <map>
#include <set>

#include "ServantLifetime.h"
#include "applications/CapacityRequest.h"
#include "common/BestEffort.h"
#include "common/Faults.h"
#include "common/Sequences.h"
#include "common/PropertyValue.h"
#include "waveform/WaveformIds.h"

namespace simradio {

namespace {

// A naming service matches id and kind together, so resolving and unbinding both build their names
// here, with one element and an empty kind.
CosNaming::Name bindingName(const std::string& name) {
  CosNaming::Name n;
  n.length(1);
  n[0].id = name.c_str();
  n[0].kind = "";
  return n;
}

// Inserting a const char* copies the characters into the Any, so the result does not depend on how
// long the text lives.
CORBA::Any stringAny(const std::string& text) {
  CORBA::Any any;
  any <<= text.c_str();
  return any;
}

// A device the factory may give new work: enabled, unlocked and not busy.
bool usable(CF::Device_ptr device) {
  // A device that cannot be asked counts as not usable, so an unreachable one is passed over
  // instead of failing the create. The switch waives the operational state alone; a locked or busy
  // device is refused even then.
  return bestEffort("create: asking a device for its states",
                    [&] {
                      return (device->operationalState() == CF::Device::ENABLED ||
                              Faults::on(fault::kCreateUsesDisabledDevice)) &&
                             device->adminState() == CF::Device::UNLOCKED &&
                             device->usageState() != CF::Device::BUSY;
                    })
      .value_or(false);
}

// Not the opposite of usable: a device that does not answer is neither usable nor disabled, and a
// locked one may be enabled.
bool disabled(CF::Device_ptr device) {
  return bestEffort("create: asking a device for its operational state",
                    [&] { return device->operationalState() == CF::Device::DISABLED; })
      .value_or(false);
}

// Code of type "Executable" needs an ExecutableDevice; other code a LoadableDevice.
bool canRun(CF::Device_ptr device, const std::string& codeType) {
  // A package that gives no code type is treated as an executable.
  const bool executable = codeType.empty() || codeType == "Executable" ||
                          codeType == "executable" || codeType == "EXECUTABLE";
  const char* needed = executable ? "IDL:CF/ExecutableDevice:1.0" : "IDL:CF/LoadableDevice:1.0";
  return bestEffort(std::string("create: asking whether a device is a ") + needed,
                    [&] { return device->_is_a(needed); })
      .value_or(false);
}

// Whatever is not one of the three named types, an empty type included, is loaded as an
// executable.
CF::LoadableDevice::LoadType loadKind(const std::string& codeType) {
  if (codeType == "KernelModule") return CF::LoadableDevice::KERNEL_MODULE;
  if (codeType == "Driver") return CF::LoadableDevice::DRIVER;
  if (codeType == "SharedLibrary") return CF::LoadableDevice::SHARED_LIBRARY;
  return CF::LoadableDevice::EXECUTABLE;
}

// Whether the device's servant lives in this process: its components then run inside the radio
// without a separate process on the device.
bool hostedHere(PortableServer::POA_ptr poa, CF::Device_ptr device) {
  return sca::activeIn(poa, device);
}

// These CF exceptions carry a message that _name() would lose. A CreateApplicationError gets no
// prefix because its text is already a finished sentence of this deployer; any type not listed is
// reported by its name alone.
std::string exceptionText(const CORBA::Exception& e) {
  if (auto* x = CF::ApplicationFactory::CreateApplicationError::_downcast(&e)) return x->msg.in();
  if (auto* x = CF::LoadableDevice::LoadFail::_downcast(&e))
    return std::string("LoadFail: ") + x->msg.in();
  if (auto* x = CF::ExecutableDevice::ExecuteFail::_downcast(&e))
    return std::string("ExecuteFail: ") + x->msg.in();
  if (auto* x = CF::InvalidFileName::_downcast(&e))
    return std::string("InvalidFileName: ") + x->msg.in();
  if (auto* x = CF::ResourceFactory::CreateResourceFailure::_downcast(&e))
    return std::string("CreateResourceFailure: ") + x->msg.in();
  if (auto* x = CF::PropertySet::InvalidConfiguration::_downcast(&e))
    return std::string("InvalidConfiguration: ") + x->msg.in();
  return e._name();
}

}  // namespace

ApplicationDeployer::ApplicationDeployer(const ApplicationContext& context,
                                         const ApplicationProfile& profile)
    : context_(context), profile_(profile) {}

// An empty or unknown id falls back to the package's first implementation, which is how
// checkInitConfiguration asks before anything is placed. The result is null when the instantiation
// has no package or the package has no implementations.
const SoftwarePackage::Implementation* ApplicationDeployer::implementationOf(
    const SoftwareAssembly::Instantiation& inst, const std::string& implementationId) const {
  const SoftwarePackage* package = profile_.packageOf(inst);
  if (!package) return nullptr;
  for (const auto& impl : package->implementations)
    if (impl.id == implementationId) return &impl;
  return package->implementations.empty() ? nullptr : &package->implementations.front();
}

// A value gets its defined type when the definition is a simple one and fromText can convert the
// text. In the other cases (no implementation, no definition, a sequence, text that does not
// convert) the text is sent as a string, so the property still reaches the component.
CF::Properties ApplicationDeployer::typedProperties(
    const SoftwareAssembly::Instantiation& inst, const std::string& implementationId,
    const std::vector<std::pair<std::string, std::string>>& refs) const {
  CF::Properties out;
  const SoftwarePackage::Implementation* impl = implementationOf(inst, implementationId);
  for (const auto& [id, text] : refs) {
    const PropertyDefinition* definition = impl ? impl->properties.find(id) : nullptr;
    std::optional<CORBA::Any> value;
    if (definition && !definition->sequence)
      value = PropertyValue::fromText(definition->type, text);
    appendProperty(out, id.c_str(), value ? *value : stringAny(text));
  }
  return out;
}

// Does not return. The release comes before the throw because deploy's record is lost once the
// exception leaves it, and with it the knowledge of which processes, files, names and capacities
// to give back.
void ApplicationDeployer::fail(DeployedApplication& app, CF::ErrorNumberType number,
                               const std::string& text) {
  release(app);
  throw CF::ApplicationFactory::CreateApplicationError(number, text.c_str());
}

void ApplicationDeployer::failPlacement(DeployedApplication& app, const std::string& text) {
  // fail throws, so the two lines below run just when the switch asks for the other exception
  // type. They release first for the same reason fail does.
  if (!Faults::on(fault::kUnrunnableAsRequestError)) fail(app, CF::CF_ENODEV, text);
  release(app);
  throw CF::ApplicationFactory::CreateApplicationRequestError(CF::DeviceAssignmentSequence());
}

// Collects all bad assignments before throwing, so the caller learns of them in one go. An
// assignment holds when its component exists in the SAD, is executed rather than made by a
// resource factory, and names a device in the list; a made component cannot be assigned because
// place puts it where its factory runs.
void ApplicationDeployer::checkAssignments(const CF::DeviceAssignmentSequence& assignments,
                                           const std::vector<DomainDevice>& devices) {
  CF::DeviceAssignmentSequence invalid;
  for (CORBA::ULong i = 0; i < assignments.length(); ++i) {
    const auto* inst = profile_.assembly.instantiation(assignments[i].componentId.in());
    bool deviceKnown = false;
    for (const auto& device : devices)
      deviceKnown = deviceKnown || device.identifier == assignments[i].assignedDeviceId.in();
    if (inst && inst->resourceFactoryId.empty() && deviceKnown) continue;
    if (Faults::on(fault::kBadAssignmentIgnored)) continue;
    append(invalid, assignments[i]);
  }
  if (invalid.length() != 0) throw CF::ApplicationFactory::CreateApplicationRequestError(invalid);
}

// A property passes when the assembly controller's definition is writable and of kind "configure".
// Without a controller or an implementation no definition is found, so each property given is
// invalid, while an empty configuration still passes.
void ApplicationDeployer::checkInitConfiguration(const CF::Properties& initConfiguration) {
  const auto* controller = profile_.assembly.instantiation(profile_.assembly.assemblyControllerId);
  const SoftwarePackage::Implementation* impl =
      controller ? implementationOf(*controller, "") : nullptr;
  CF::Properties invalid;
  for (CORBA::ULong i = 0; i < initConfiguration.length(); ++i) {
    const PropertyDefinition* definition =
        impl ? impl->properties.find(initConfiguration[i].id.in()) : nullptr;
    if (definition && definition->writable() && definition->hasKind("configure")) continue;
    // The switch blanks the id but keeps the value, so the exception still has one entry for each
    // refused property.
    appendProperty(invalid,
                   Faults::on(fault::kInvalidInitConfigUnnamed) ? "" : initConfiguration[i].id.in(),
                   initConfiguration[i].value);
  }
  if (invalid.length() == 0) return;
  if (Faults::on(fault::kInvalidInitConfigAsCreateError))
    throw CF::ApplicationFactory::CreateApplicationError(
        CF::CF_EINVAL,
        "create: the initial configuration names properties the assembly "
        "controller cannot configure");
  throw CF::ApplicationFactory::InvalidInitConfiguration(invalid);
}

// Takes the first device, in the domain's order, that can hold a whole group, and reserves the
// capacities there. Nothing is loaded or started yet. On failure the earlier groups' capacities
// are already in app, so failPlacement can give them back.
void ApplicationDeployer::place(DeployedApplication& app,
                                const CF::DeviceAssignmentSequence& assignments,
                                const std::vector<DomainDevice>& devices) {
  // Components that are executed, grouped: a host collocation is one group, any other one alone.
  std::vector<std::vector<const SoftwareAssembly::Instantiation*>> groups;
  // Maps a collocation's number to its group's index; an index stays valid when groups grows and
  // moves its elements. With A alone, B in collocation 0, C alone and D in collocation 0, B opens
  // group 1 and D finds that index again, giving {A}, {B, D}, {C}.
  std::map<int, std::size_t> collocations;
  for (const auto& inst : profile_.assembly.instantiations) {
    if (!inst.resourceFactoryId.empty()) continue;
    // A negative number means the component belongs to no host collocation.
    if (inst.hostCollocation < 0) {
      groups.push_back({&inst});
      continue;
    }
    auto [it, fresh] = collocations.emplace(inst.hostCollocation, groups.size());
    if (fresh) groups.emplace_back();
    groups[it->second].push_back(&inst);
  }
  // Gives the device assigned to a component, or an empty string if there is none. An assignment
  // to an unknown device can still get here when checkAssignments was told to ignore it, and is
  // then passed over.
  auto assignedDevice = [&assignments, &devices](const std::string& id) -> std::string {
    if (Faults::on(fault::kCreateIgnoresAssignments)) return {};
    for (CORBA::ULong i = 0; i < assignments.length(); ++i) {
      if (id != assignments[i].componentId.in()) continue;
      const std::string wanted = assignments[i].assignedDeviceId.in();
      for (const auto& device : devices)
        if (device.identifier == wanted) return wanted;
    }
    return {};
  };

  for (const auto& group : groups) {
    // A group goes to one device, so the first assignment found among its members decides for all
    // of them.
    std::string wanted;
    for (const auto* inst : group)
      if (wanted.empty()) wanted = assignedDevice(inst->id);
    bool placed = false;
    // The faulty factory that meets a disabled device falls back as the one that ignores
    // dependencies places every component.
    const bool pastDisabled =
        Faults::on(fault::kCreateFallsBackPastDisabled) &&
        std::any_of(devices.begin(), devices.end(), [&](const DomainDevice& device) {
          return (wanted.empty() || device.identifier == wanted) && disabled(device.reference);
        });
    const bool anywhere = Faults::on(fault::kCreateIgnoresDependencies) || pastDisabled;
    // A copy, since the reversal must not change the order the next group starts from.
    std::vector<DomainDevice> candidates(devices);
    if (anywhere) std::reverse(candidates.begin(), candidates.end());
    for (const auto& device : candidates) {
      if (!wanted.empty() && device.identifier != wanted) continue;
      if (!usable(device.reference)) continue;
      // Both lists belong to this one device and reach app once the whole group fits. If a later
      // member does not fit, the capacities in made go back and the next device is tried from
      // scratch.
      std::vector<Allocation> made;
      std::vector<DeployedComponent> members;
      for (const auto* inst : group) {
        const SoftwarePackage* package = profile_.packageOf(*inst);
        bool fits = false;
        // The package's order decides: the first implementation that the device can run and whose
        // dependencies it grants is taken, and the rest are not asked for.
        for (const auto& impl : package->implementations) {
          if (!canRun(device.reference, impl.codeType)) continue;
          // An empty optional means the device refused, whereas an empty property list means it
          // agreed and there is nothing to give back.
          auto capacities = CapacityRequest::allocate(device.reference, impl.dependencies);
          // A disabled device refuses its capacities; the faulty factory deploys there anyway.
          if (!capacities && Faults::on(fault::kCreateUsesDisabledDevice) &&
              disabled(device.reference))
            capacities = CF::Properties();
          if (!capacities && anywhere) capacities = CF::Properties();
          if (!capacities) continue;
          // Recorded as soon as it is granted, so that a later member's failure can return it.
          if (capacities->length() != 0)
            made.push_back({device.identifier, device.reference, *capacities});
          DeployedComponent component;
          component.instantiationId = inst->id;
          component.implementationId = impl.id;
          component.deviceId = device.identifier;
          // The duplicate gives the component its own count on the reference, which has to outlive
          // the device list of this create call.
          component.device = CF::Device::_duplicate(device.reference);
          members.push_back(component);
          fits = true;
          break;
        }
        if (!fits) break;
      }
      // The loop above stops at the first member that does not fit, so equal sizes mean that all
      // of them did. One member out of two leaves 1 against 2, and this device is given up.
      if (members.size() == group.size()) {
        app.allocations.insert(app.allocations.end(), made.begin(), made.end());
        app.components.insert(app.components.end(), members.begin(), members.end());
        placed = true;
        break;
      }
      // Left in place, these reservations would occupy a device that runs nothing for the
      // application and could make a later group fail.
      for (const auto& allocation : made)
        CapacityRequest::deallocate(allocation.device, allocation.capacities);
    }
    if (!placed)
      failPlacement(app,
                    "create: no device of the domain can run the component " + group.front()->id +
                        (wanted.empty() ? std::string() : " on the assigned device " + wanted));
  }

  // Components a resource factory makes run where their factory runs.
  for (const auto& inst : profile_.assembly.instantiations) {
    // A second pass, because a factory may stand later in the SAD than the component it makes; by
    // now all executed components are in app.
    if (inst.resourceFactoryId.empty()) continue;
    const DeployedComponent* factory = app.component(inst.resourceFactoryId);
    if (!factory)
      fail(app, CF::CF_EINVAL,
           "create: " + inst.id + " names a resource factory that is not executed");
    // The factory's fields are copied before the push_back, which can move the vector's elements
    // and leave the factory pointer dangling.
    DeployedComponent component;
    component.instantiationId = inst.id;
    // The component is never executed on its own, so no device has to fit and the first
    // implementation just supplies its properties.
    component.implementationId = profile_.packageOf(inst)->implementations.front().id;
    component.deviceId = factory->deviceId;
    component.device = CF::Device::_duplicate(factory->device);
    component.factoryId = inst.resourceFactoryId;
    app.components.push_back(component);
  }
}

// For each device relation in a component's package, picks the first usable device that grants the
// requested properties. That choice goes into usedDevices, where deviceFor looks it up when a
// connection names the relation.
void ApplicationDeployer::useDevices(DeployedApplication& app,
                                     const std::vector<DomainDevice>& devices) {
  for (const auto& component : std::vector<DeployedComponent>(app.components)) {
    const auto* inst = profile_.assembly.instantiation(component.instantiationId);
    const SoftwarePackage::Implementation* impl =
        implementationOf(*inst, component.implementationId);
    for (const auto& uses : impl->usesDevices) {
      bool found = false;
      for (const auto& device : devices) {
        if (!usable(device.reference)) continue;
        auto capacities = CapacityRequest::allocate(device.reference, uses.properties);
        if (!capacities) continue;
        // With the switch on, the capacity goes straight back, yet the device is still recorded
        // below so that connections to it can be made.
        if (Faults::on(fault::kCreateSkipsUsesDeviceCapacity))
          CapacityRequest::deallocate(device.reference, *capacities);
        else
          app.allocations.push_back({device.identifier, device.reference, *capacities});
        app.usedDevices.push_back(
            {component.instantiationId, uses.id, device.identifier, device.reference});
        found = true;
        break;
      }
      if (!found)
        fail(app, CF::CF_ENODEV,
             "create: no device of the domain offers the " + uses.type + " device that " +
                 component.instantiationId + " uses (" + uses.id + ")");
    }
  }
}

// Starts one executed component and fills in its reference. Code the radio implements is launched
// in this process. It is executed on its device as well if that device lives elsewhere. Other code
// is executed on the device and then looked up by name.
void ApplicationDeployer::start(DeployedApplication& app, DeployedComponent& component) {
  const auto* inst = profile_.assembly.instantiation(component.instantiationId);
  const SoftwarePackage::Implementation* impl = implementationOf(*inst, component.implementationId);
  // Component "Modem" of application "Net" becomes "Modem:Net"; the switch turns this round to
  // "Net:Modem".
  component.identifier = Faults::on(fault::kCreateComponentIdentifiersWrong)
                             ? app.name + ":" + inst->id
                             : inst->id + ":" + app.name;
  // The suffix is what follows the last dash of the application's identifier: usage name "Modem"
  // and identifier "app-7-42" give "Modem_42". Without a dash rfind returns npos, adding 1 wraps
  // to 0, and the whole identifier is appended.
  const std::string usage = inst->usageName.empty() ? inst->id : inst->usageName;
  // The application's identifier keeps the names of two applications from the same SAD apart.
  if (!Faults::on(fault::kCreateBindsNoController) || inst->id != app.assemblyControllerId)
    component.nameBinding = usage + "_" + app.identifier.substr(app.identifier.rfind('-') + 1);
  // The naming context travels as text because a component in another process can take nothing but
  // strings as its execute parameters.
  CORBA::String_var contextIor = context_.orb->object_to_string(context_.domainContext);

  CF::Properties execParams;
  appendProperty(execParams, waveform::kComponentIdentifierParam, stringAny(component.identifier));
  appendProperty(execParams, waveform::kNameBindingParam, stringAny(component.nameBinding));
  appendProperty(execParams, waveform::kNamingContextParam, stringAny(contextIor.in()));
  // Adds the package's own execute parameters with their first value; one without a value is left
  // out instead of being sent empty.
  for (const auto& definition : impl->properties.properties())
    if (definition.hasKind("execparam") && !definition.values.empty())
      appendProperty(execParams, definition.id.c_str(), stringAny(definition.values.front()));

  // Being implemented by the radio and having the device in this process are separate questions.
  // Device execution is skipped when both hold; when just the first holds, the component is
  // executed on the device and launched here too.
  const bool inRadio = context_.components && waveform::WaveformComponents::implements(impl->id);
  if (!inRadio || !hostedHere(context_.poa, component.device)) {
    try {
      CF::LoadableDevice_var loader = CF::LoadableDevice::_narrow(component.device);
      CF::ExecutableDevice_var executor = CF::ExecutableDevice::_narrow(component.device);
      if (CORBA::is_nil(loader) || CORBA::is_nil(executor))
        fail(app, CF::CF_ENOEXEC, "create: the device cannot execute");
      CF::FileSystem_var files = CF::FileSystem::_narrow(context_.fileManager);
      loader->load(files, impl->codeFile.c_str(), loadKind(impl->codeType));
      // Noted before execute is called, so if that throws, release still unloads the file.
      component.loadedFile = impl->codeFile;
      component.devicePid = executor->execute(impl->codeFile.c_str(), CF::Properties(), execParams);
      component.executedOnDevice = true;
      component.processId = component.devicePid;
    } catch (const CF::ApplicationFactory::CreateApplicationError&) {
      // CreateApplicationError is itself a CORBA::Exception. Without this rethrow the clause below
      // would catch the error fail has just raised, release a second time and wrap its text in
      // another message.
      throw;
    } catch (const CORBA::Exception& e) {
      fail(app, CF::CF_ENOEXEC,
           "create: the device " + component.deviceId + " could not load and execute " +
               impl->codeFile + " (" + exceptionText(e) + ")");
    }
  }
  if (inRadio) {
    // A resource factory makes the resource the SAD finds through it, with that one's PRF.
    PropertyFile madeProperties;
    for (const auto& made : app.components)
      if (made.factoryId == component.instantiationId)
        if (const auto* madeImpl = implementationOf(
                *profile_.assembly.instantiation(made.instantiationId), made.implementationId))
          madeProperties = madeImpl->properties;
    auto launched =
        context_.components->launch(impl->id, execParams, impl->properties, madeProperties);
    // _retn hands the reference over without touching its count, leaving launched with nothing to
    // release.
    component.reference = launched.reference._retn();
    component.launchedHere = true;
    component.launchedPid = launched.processId;
    // A process id reported by the device takes precedence. The launched one stays in launchedPid,
    // which release needs to end the component here.
    if (!component.executedOnDevice) component.processId = launched.processId;
    return;
  }
  // A component started elsewhere announces itself by binding its name.
  bestEffort("create: finding " + component.nameBinding + " in the domain's naming context", [&] {
    // If the name cannot be resolved the reference stays nil. configure and release pass over such
    // a component, but a connection that needs it finds no port or provider and fails the create.
    component.reference = context_.domainContext->resolve(bindingName(component.nameBinding));
  });
}

// Initializes each executed component and then configures it. Components made by a resource
// factory do not exist yet and get the same two calls in makeResources.
void ApplicationDeployer::configure(DeployedApplication& app,
                                    const CF::Properties& initConfiguration) {
  for (auto& component : app.components) {
    if (!component.factoryId.empty() || CORBA::is_nil(component.reference)) continue;
    const auto* inst = profile_.assembly.instantiation(component.instantiationId);
    try {
      CF::LifeCycle_var lifeCycle = CF::LifeCycle::_narrow(component.reference);
      if (!CORBA::is_nil(lifeCycle) && !Faults::on(fault::kCreateSkipsInitialize))
        lifeCycle->initialize();
      CF::Properties properties =
          typedProperties(*inst, component.implementationId, inst->properties);
      // The request's initial configuration goes to the assembly controller alone, in the same
      // configure call as the properties its SAD entry gives.
      if (component.instantiationId == app.assemblyControllerId)
        for (CORBA::ULong i = 0; i < initConfiguration.length(); ++i)
          appendProperty(properties, initConfiguration[i].id.in(), initConfiguration[i].value);
      CF::PropertySet_var propertySet = CF::PropertySet::_narrow(component.reference);
      // A component with nothing to set, or without a PropertySet interface, is left alone;
      // neither is an error.
      if (properties.length() != 0 && !CORBA::is_nil(propertySet) &&
          !Faults::on(fault::kCreateSkipsConfigure))
        propertySet->configure(properties);
    } catch (const CORBA::Exception& e) {
      fail(app, CF::CF_EINVAL,
           "create: " + component.instantiationId + " could not be initialized and configured (" +
               exceptionText(e) + ")");
    }
  }
}

// Runs after configure, so each factory has been initialized and configured before it is asked for
// a resource.
void ApplicationDeployer::makeResources(DeployedApplication& app) {
  for (auto& component : app.components) {
    if (component.factoryId.empty()) continue;
    const auto* inst = profile_.assembly.instantiation(component.instantiationId);
    const DeployedComponent* factory = app.component(component.factoryId);
    try {
      CF::ResourceFactory_var maker = CF::ResourceFactory::_narrow(factory->reference);
      if (CORBA::is_nil(maker))
        fail(app, CF::CF_EINVAL, "create: " + component.factoryId + " is no ResourceFactory");
      // release passes this identifier to releaseResource, so it has to stay what createResource
      // was given.
      component.identifier = inst->id + ":" + app.name;
      CF::Properties qualifiers;
      for (const auto& [id, text] : inst->factoryProperties)
        appendProperty(qualifiers, id.c_str(), stringAny(text));
      // Both switches are read before ownResources comes to life, because faults are suspended
      // from there to the end of the try block and asking later would miss them.
      const bool initialize = !Faults::on(fault::kCreateSkipsInitialize);
      const bool configure = !Faults::on(fault::kCreateSkipsConfigure);
      // The radio makes its applications' resources for itself: no fault answers it.
      const Faults::Suspended ownResources;
      CF::Resource_var made = maker->createResource(component.identifier.c_str(), qualifiers);
      // Stored before initialize and configure, so that if either throws, release finds the
      // reference and returns the resource through its factory.
      component.reference = CORBA::Object::_duplicate(made);
      if (initialize) made->initialize();
      CF::Properties properties =
          typedProperties(*inst, component.implementationId, inst->properties);
      if (properties.length() != 0 && configure) made->configure(properties);
    } catch (const CF::ApplicationFactory::CreateApplicationError&) {
      throw;
    } catch (const CORBA::Exception& e) {
      fail(app, CF::CF_EINVAL,
           "create: " + component.factoryId + " could not make " + component.instantiationId +
               " (" + exceptionText(e) + ")");
    }
  }
}

// Finds the device a connection end means, either the one a component was placed on or the one
// chosen for a uses relation. The second needs both ids to match, since one component can use
// several devices. The caller owns the returned reference, which is nil if nothing matches.
CF::Device_ptr ApplicationDeployer::deviceFor(const DeployedApplication& app,
                                              const SoftwareAssembly::PortEnd& end) {
  if (!end.deviceLoadedBy.empty()) {
    const DeployedComponent* component = app.component(end.deviceLoadedBy);
    return component ? CF::Device::_duplicate(component->device) : CF::Device::_nil();
  }
  for (const auto& used : app.usedDevices)
    if (used.componentId == end.deviceUsedBy && used.usesId == end.deviceUsesRef)
      return CF::Device::_duplicate(used.device);
  return CF::Device::_nil();
}

// Asks the component or device at the uses end for the named port. A missing component leaves
// holder nil, narrowing nil gives nil, and connect reports the missing port. An exception from
// getPort also ends in connect.
CF::Port_ptr ApplicationDeployer::usesPortOf(const DeployedApplication& app,
                                             const SoftwareAssembly::PortEnd& end) {
  CORBA::Object_var holder;
  if (!end.componentId.empty()) {
    const DeployedComponent* component = app.component(end.componentId);
    if (component) holder = CORBA::Object::_duplicate(component->reference);
  } else if (!end.deviceLoadedBy.empty() || !end.deviceUsedBy.empty()) {
    holder = deviceFor(app, end);
  } else {
    // An end found by other means, such as a naming service entry or an object reference, is the
    // port itself, so getPort is not asked. The service name is of no use on this side.
    std::string ignored;
    CORBA::Object_var found = providerOf(app, end, ignored);
    return CF::Port::_narrow(found);
  }
  CF::PortSupplier_var supplier = CF::PortSupplier::_narrow(holder);
  if (CORBA::is_nil(supplier)) return CF::Port::_nil();
  CORBA::Object_var port = supplier->getPort(end.identifier.c_str());
  return CF::Port::_narrow(port);
}

// Finds the object to connect to, owned by the caller. serviceName is filled in just for ends that
// name a domain service, and that tells connect whether a nil result may wait or is an error.
CORBA::Object_ptr ApplicationDeployer::providerOf(const DeployedApplication& app,
                                                  const SoftwareAssembly::PortEnd& end,
                                                  std::string& serviceName) {
  if (!end.componentId.empty() || !end.deviceLoadedBy.empty() || !end.deviceUsedBy.empty()) {
    CORBA::Object_var holder;
    if (!end.componentId.empty()) {
      const DeployedComponent* component = app.component(end.componentId);
      if (component) holder = CORBA::Object::_duplicate(component->reference);
    } else {
      holder = deviceFor(app, end);
    }
    // Without a port name the component or device itself is the provider.
    if (end.identifier.empty()) return holder._retn();
    if (end.componentId == app.assemblyControllerId &&
        Faults::on(fault::kCreateSkipsProvidesPortLookup))
      return holder._retn();
    CF::PortSupplier_var supplier = CF::PortSupplier::_narrow(holder);
    if (CORBA::is_nil(supplier)) return CORBA::Object::_nil();
    return supplier->getPort(end.identifier.c_str());
  }
  if (!end.namingService.empty()) {
    CosNaming::NamingContextExt_var root;
    CORBA::Object_var object = context_.orb->resolve_initial_references("NameService");
    root = CosNaming::NamingContextExt::_narrow(object);
    // The name is resolved from the root of the naming service, not from the domain's own context.
    return root->resolve_str(end.namingService.c_str());
  }
  if (!end.objectReference.empty())
    return context_.orb->string_to_object(end.objectReference.c_str());
  if (end.finderType == "filemanager") return CF::FileManager::_duplicate(context_.fileManager);
  if (end.finderType == "servicename" || end.finderType == "log") {
    // Set before the search, so a service that is not registered still leaves its name behind for
    // connect.
    serviceName = end.finderName;
    for (const auto& service :
         context_.view.services ? context_.view.services() : std::vector<DomainService>())
      if (service.name == end.finderName) return CORBA::Object::_duplicate(service.reference);
    return CORBA::Object::_nil();  // connected when the service registers
  }
  return CORBA::Object::_nil();
}

// Lets connect notice when one service name stands for more than one object; a context without a
// services view counts as none.
std::size_t ApplicationDeployer::servicesNamed(const std::string& name) const {
  if (!context_.view.services) return 0;
  const std::vector<DomainService> services = context_.view.services();
  return static_cast<std::size_t>(
      std::count_if(services.begin(), services.end(),
                    [&](const DomainService& service) { return service.name == name; }));
}

// Makes the SAD's connections in order and records them for release. It has to come last in
// deploy, since either end may be a resource that makeResources has just created.
void ApplicationDeployer::connect(DeployedApplication& app) {
  int n = 0;
  for (const auto& c : profile_.assembly.connections) {
    if (Faults::on(fault::kCreateSkipsDeviceConnections) &&
        (!c.uses.deviceLoadedBy.empty() || !c.uses.deviceUsedBy.empty()))
      continue;
    MadeConnection made;
    // The number follows the position among the connections handled, not among the unnamed ones:
    // ids "", "x", "" become "connection_0", "x", "connection_2". The same id is needed again for
    // disconnectPort.
    made.id = c.id.empty() ? "connection_" + std::to_string(n) : c.id;
    ++n;
    const DeployedComponent* user = app.component(c.uses.componentId);
    if (user && !user->factoryId.empty() && Faults::on(fault::kCreateSkipsResourceConnection))
      continue;
    try {
      made.port = usesPortOf(app, c.uses);
      if (CORBA::is_nil(made.port))
        fail(app, CF::CF_EINVAL, "create: connection " + made.id + " has no uses port");
      CORBA::Object_var provider = providerOf(app, c.provides, made.serviceName);
      // The faulty domain offers a second object beside a registered service: which of the two
      // the assembly means cannot be told.
      if (Faults::on(fault::kRivalServiceKept) && !made.serviceName.empty() &&
          servicesNamed(made.serviceName) > 1)
        fail(app, CF::CF_EINVAL,
             "create: connection " + made.id + " names the service " + made.serviceName +
                 ", which more than one object offers");
      if (CORBA::is_nil(provider)) {
        // A missing provider is fatal unless it is a named service; such a connection is kept with
        // its port and connected still false.
        if (made.serviceName.empty())
          fail(app, CF::CF_EINVAL, "create: connection " + made.id + " has no provider");
        app.connections.push_back(made);  // pending until the service registers
        continue;
      }
      made.port->connectPort(provider, made.id.c_str());
      // Set once connectPort has returned. If that call throws, the connection is not recorded at
      // all and release has nothing to disconnect.
      made.connected = true;
      // The switch undoes the connection but keeps its record, now unconnected, so release passes
      // over it.
      if (user && !user->factoryId.empty() && Faults::on(fault::kCreateDropsResourceConnection)) {
        made.port->disconnectPort(made.id.c_str());
        made.connected = false;
      }
      app.connections.push_back(made);
    } catch (const CF::ApplicationFactory::CreateApplicationError&) {
      // Keeps the specific text of the fail calls above from being wrapped by the general clause
      // below.
      throw;
    } catch (const CORBA::Exception& e) {
      fail(app, CF::CF_EINVAL,
           "create: connection " + made.id + " could not be made (" + exceptionText(e) + ")");
    }
  }
}

// The order matters: capacities are reserved before a process starts, components run before they
// are configured, factories are configured before they make resources, and connections wait until
// both ends exist. An exception from any step leaves no application behind for the caller.
DeployedApplication ApplicationDeployer::deploy(const std::string& name,
                                                const std::string& identifier,
                                                const CF::Properties& initConfiguration,
                                                const CF::DeviceAssignmentSequence& assignments) {
  DeployedApplication app;
  app.name = name;
  app.identifier = identifier;
  app.assemblyControllerId = profile_.assembly.assemblyControllerId;
  // Asked for once, so that all steps work on the same devices in the same order.
  const std::vector<DomainDevice> devices =
      context_.view.devices ? context_.view.devices() : std::vector<DomainDevice>();
  // This check and the next throw without calling release, as the record is still empty.
  checkAssignments(assignments, devices);
  // Checked before anything is deployed, so that a refused configuration starts no process.
  checkInitConfiguration(initConfiguration);
  place(app, assignments, devices);
  useDevices(app, devices);
  for (auto& component : app.components)
    if (component.factoryId.empty()) start(app, component);
  if (Faults::on(fault::kCreateStartsController))
    if (const DeployedComponent* controller = app.component(app.assemblyControllerId))
      bestEffort("create: starting the assembly controller", [&] {
        // With the switch on, the controller is started before configure has initialized it.
        CF::Resource_var resource = CF::Resource::_narrow(controller->reference);
        resource->start();
      });
  configure(app, initConfiguration);
  makeResources(app);
  connect(app);
  return app;
}

// Undoes what the record holds, after a failed create as well as for a finished application.
// Connections go first, then made resources, then the components, then their processes, files and
// names, and the capacities last. An error in one step does not stop the rest. The result is empty
// unless the assembly controller raised a ReleaseError, whose messages it then carries.
std::optional<std::vector<std::string>> ApplicationDeployer::release(DeployedApplication& app) {
  for (auto& connection : app.connections) {
    // Connections still waiting for a service were never made, so there is nothing to undo.
    if (!connection.connected || Faults::on(fault::kAppReleaseLeavesConnections)) continue;
    bestEffort("application release: disconnecting " + connection.id,
               [&] { connection.port->disconnectPort(connection.id.c_str()); });
    connection.connected = false;
  }

  std::optional<std::vector<std::string>> releaseError;
  // Made resources go back before the next loop shuts their factories down, since a factory that
  // is gone could not take them.
  for (auto it = app.components.rbegin(); it != app.components.rend(); ++it) {
    if (it->factoryId.empty() || CORBA::is_nil(it->reference) ||
        Faults::on(fault::kAppReleaseSkipsResources))
      continue;
    const DeployedComponent* factory = app.component(it->factoryId);
    bestEffort("application release: releasing " + it->identifier + " through " + it->factoryId,
               [&] {
                 CF::ResourceFactory_var maker = CF::ResourceFactory::_narrow(factory->reference);
                 maker->releaseResource(it->identifier.c_str());
               });
  }
  for (auto it = app.components.rbegin(); it != app.components.rend(); ++it) {
    if (!it->factoryId.empty() || CORBA::is_nil(it->reference)) continue;
    try {
      // A component with a LifeCycle is released through it; a plain resource factory has no
      // releaseObject and is shut down instead.
      if (it->reference->_is_a("IDL:CF/LifeCycle:1.0")) {
        CF::LifeCycle_var lifeCycle = CF::LifeCycle::_narrow(it->reference);
        lifeCycle->releaseObject();
      } else if (it->reference->_is_a("IDL:CF/ResourceFactory:1.0")) {
        CF::ResourceFactory_var factory = CF::ResourceFactory::_narrow(it->reference);
        factory->shutdown();
      }
    } catch (const CF::LifeCycle::ReleaseError& e) {
      // Just the controller's refusal is reported to the caller. emplace makes the result
      // non-empty even when the exception brings no messages.
      if (it->instantiationId == app.assemblyControllerId) {
        releaseError.emplace();
        for (CORBA::ULong i = 0; i < e.errorMessages.length(); ++i)
          releaseError->push_back(e.errorMessages[i].in());
      }
    } catch (const CORBA::Exception& e) {
      reportTolerated("application release: releasing " + it->instantiationId, describe(e));
    }
  }

  for (auto& component : app.components) {
    // Comes after releaseObject, so the component has had its chance to clean up. A component both
    // launched here and executed on a device is ended in both places.
    if (component.launchedHere && context_.components)
      context_.components->terminate(component.launchedPid);
    component.launchedHere = false;
    // The processes and files a device holds stay there.
    if (Faults::on(fault::kReleaseLeavesComponentsRunning)) {
      // Clearing the marks makes the two blocks below do nothing for this component.
      component.executedOnDevice = false;
      component.loadedFile.clear();
    }
    if (component.executedOnDevice) {
      // The process ends before its file is unloaded, so the code is not taken away from under it.
      bestEffort("application release: terminating " + component.instantiationId, [&] {
        CF::ExecutableDevice_var executor = CF::ExecutableDevice::_narrow(component.device);
        executor->terminate(component.devicePid);
      });
      component.executedOnDevice = false;
    }
    if (!component.loadedFile.empty()) {
      bestEffort("application release: unloading " + component.loadedFile, [&] {
        CF::LoadableDevice_var loader = CF::LoadableDevice::_narrow(component.device);
        loader->unload(component.loadedFile.c_str());
      });
      component.loadedFile.clear();
    }
    if (!component.nameBinding.empty() && !CORBA::is_nil(context_.domainContext) &&
        !Faults::on(fault::kAppReleaseKeepsNames)) {
      bestEffort("application release: unbinding " + component.nameBinding, [&] {
        // Caught inside the lambda, so a name that is already gone does not count as a failed
        // step.
        try {
          context_.domainContext->unbind(bindingName(component.nameBinding));
        } catch (const CosNaming::NamingContext::NotFound&) {
          // The component unbound itself, as it should.
        }
      });
    }
  }
  // Capacities return after the processes that used them have ended, the latest reservation first.
  for (auto it = app.allocations.rbegin(); it != app.allocations.rend(); ++it)
    if (!Faults::on(fault::kAppCapacityKept))
      CapacityRequest::deallocate(it->device, it->capacities);
  // Keeps another release of the same record from giving the capacities back twice.
  app.allocations.clear();
  return releaseError;
}

}  // namespace simradio
