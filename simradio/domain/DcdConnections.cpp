/*
 * Makes and breaks the connections that device managers' DCDs describe, as managers and devices
 * come and go. Registering a manager turns its DCD into a record of pending connections. That step
 * and each device registration run connectReady, which claims the connections whose ends are both
 * there, makes them without the lock, and then stores the result if nothing changed meanwhile.
 * Unregistering a device sets its connections back to pending; unregistering a manager drops its
 * record. lock_ guards the records and the channel settings, and is not held while connections are
 * made or broken, since those are remote calls.
 */
#include "domain/DcdConnections.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "applications/ProfileFiles.h"
#include "common/BestEffort.h"
#include "common/Faults.h"
#include "xml/ProfileXml.h"
#include "domain/RegistrationProfiles.h"
#include "events/DomainEventChannels.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
// Connection notes are for whoever debugs a deployment; the tests' ADMINISTRATIVE_EVENT
// records of the registrations stay the domain's last word.
const uint16_t kDebug = 10;

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  // For " out\n" the first kept character is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters
  // remain: "out".
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

struct DcdConnections::Connection {
  // One side of a connection: a component's port (or the component itself), or an event channel.
  struct End {
    // endOf fills refid or channel but not both, and later code tells the two kinds of end apart
    // by whether channel is empty.
    std::string port;
    std::string refid;
    std::string channel;
    bool supported = false;  // componentsupportedinterface: the component is the provided object
  };

  // What undo needs to break the connection again. A connection through a uses port fills port and
  // connectionId, one that touches a channel fills the proxy for its side, and the members left
  // nil are skipped.
  struct Handles {
    CF::Port_var port;
    std::string connectionId;
    CosEventChannelAdmin::ProxyPushConsumer_var proxyConsumer;
    CosEventChannelAdmin::ProxyPushSupplier_var proxySupplier;
  };

  // Pending waits for its ends or for another try, Busy is claimed by one connectReady call that
  // works on it without the lock, and Connected has its handles stored.
  enum class State { Pending, Busy, Connected };
  std::string id;
  End uses;
  End provides;
  State state = State::Pending;
  unsigned generation = 0;  // bumped when the connection is broken while busy
  Handles handles;

  bool involves(const std::string& refid) const {
    return uses.refid == refid || provides.refid == refid;
  }
};

// Held by shared_ptr so that a connectReady job can still reach its record after the manager has
// been unregistered.
struct DcdConnections::Manager {
  std::string managerId;
  std::string dcdId;
  CF::DeviceManager_var reference;
  // Filled before the record is shared and not resized afterwards, so a job can find its
  // connection again by index.
  std::vector<Connection> connections;
};

namespace {

using Connection = DcdConnections::Connection;
using End = Connection::End;
using Handles = Connection::Handles;

std::optional<End> endOf(const XmlElement& side, const std::string& identifierElement) {
  End end;
  if (const XmlElement* identifier = side.child(identifierElement))
    end.port = trimmed(identifier->text);
  // A component reference wins over a domainfinder if the side has both. A side with neither, or
  // with a finder that is not a named event channel, gives nullopt and the caller drops the
  // connection.
  if (const XmlElement* ref = side.child("componentinstantiationref")) {
    end.refid = ref->attribute("refid");
    return end;
  }
  const XmlElement* finder = side.at("findby/domainfinder");
  if (finder && finder->attribute("type") == "eventchannel" && !finder->attribute("name").empty()) {
    end.channel = finder->attribute("name");
    return end;
  }
  return std::nullopt;
}

std::vector<Connection> connectionsOf(const XmlElement& dcd, const std::string& dcdId,
                                      LogWriter& log) {
  std::vector<Connection> out;
  std::vector<const XmlElement*> interfaces;
  dcd.collect("connectinterface", interfaces);
  for (std::size_t i = 0; i < interfaces.size(); ++i) {
    const XmlElement& element = *interfaces[i];
    Connection connection;
    connection.id = element.attribute("id");
    // The number is the entry's place among all the DCD's connectinterface elements, counted from
    // 1: an unnamed third entry of DCD "X" becomes "X:connection3", even if the first two were
    // dropped.
    if (connection.id.empty()) connection.id = dcdId + ":connection" + std::to_string(i + 1);
    std::optional<End> uses, provides;
    if (const XmlElement* side = element.child("usesport")) uses = endOf(*side, "usesidentifier");
    if (const XmlElement* side = element.child("providesport")) {
      provides = endOf(*side, "providesidentifier");
    } else if (const XmlElement* side = element.child("componentsupportedinterface")) {
      provides = endOf(*side, "supportedidentifier");
      if (provides) provides->supported = true;
    } else if (element.child("findby")) {
      // Here the findby stands directly under the connectinterface, so the element itself is read
      // as the side.
      provides = endOf(element, "");
    }
    // Two channels cannot be joined, since both routes in connectReady need a component at one
    // end.
    const bool bothChannels =
        uses && provides && !uses->channel.empty() && !provides->channel.empty();
    if (!uses || !provides || bothChannels || (provides->supported && provides->refid.empty())) {
      log.write(kFailureAlarm, "registerDeviceManager: the connection " + connection.id +
                                   " of the DCD " + dcdId +
                                   " names an end the domain cannot find; it is not made");
      continue;
    }
    connection.uses = *uses;
    connection.provides = *provides;
    out.push_back(std::move(connection));
  }
  return out;
}

// Also takes partly filled handles, as a failed attempt leaves them. Each disconnect is tried on
// its own, so one that fails does not keep the next from running. id refers into handles, so the
// reset has to come last; after it, a second undo does nothing.
void undo(Handles& handles) {
  const std::string& id = handles.connectionId;
  // A port whose component is gone has nothing left to break.
  if (!CORBA::is_nil(handles.port))
    bestEffort("disconnecting " + id, [&] { handles.port->disconnectPort(id.c_str()); });
  if (!CORBA::is_nil(handles.proxyConsumer))
    bestEffort("disconnecting the channel's supplier side of " + id,
               [&] { handles.proxyConsumer->disconnect_push_consumer(); });
  if (!CORBA::is_nil(handles.proxySupplier))
    bestEffort("disconnecting the channel's consumer side of " + id,
               [&] { handles.proxySupplier->disconnect_push_supplier(); });
  handles = Handles();
}

// A component's uses port feeding a channel makes the component a supplier of the channel; a
// channel feeding a component's provides port makes it a consumer.
bool unmadeByFault(const Connection& connection) {
  if (!connection.provides.channel.empty() && connection.uses.channel.empty())
    return Faults::on(fault::kDcdSupplierPortNotConnected);
  if (!connection.uses.channel.empty()) return Faults::on(fault::kDcdConsumerPortNotConnected);
  return false;
}

CORBA::Object_ptr providedObject(const End& end, CF::PortSupplier_ptr component) {
  // The caller owns the result in both cases: a duplicate of the component itself, or the port
  // that getPort returned.
  if (end.supported) return CORBA::Object::_duplicate(component);
  return component->getPort(end.port.c_str());
}

}  // namespace

DcdConnections::DcdConnections(LogWriter& log, DeviceLookup lookup)
    : log_(log), lookup_(std::move(lookup)) {}

DcdConnections::~DcdConnections() = default;

void DcdConnections::attachChannels(DomainEventChannels* channels,
                                    CosNaming::NamingContext_ptr root, const std::string& domain) {
  // Only the naming context is duplicated; channels stays a plain pointer, so the object must live
  // as long as it is attached. Null is accepted and means that the domain has no event service.
  std::lock_guard<std::mutex> guard(lock_);
  channels_ = channels;
  root_ = CosNaming::NamingContext::_duplicate(root);
  domain_ = domain;
}

void DcdConnections::ensureChannel(const std::string& name) {
  DomainEventChannels* channels;
  CosNaming::NamingContext_var root;
  std::string domain;
  {
    // The settings are copied so that creating and binding the channel run without the lock.
    std::lock_guard<std::mutex> guard(lock_);
    channels = channels_;
    root = CosNaming::NamingContext::_duplicate(root_);
    domain = domain_;
  }
  if (!channels) {
    log_.write(kFailureAlarm,
               "registerDeviceManager: the domain has no event service to create " + name);
    return;
  }
  if (channels->has(name)) return;
  if (Faults::on(fault::kDcdChannelNotCreated)) return;
  // Failures are logged and not passed on, so the manager's record is still kept. Its connection
  // then fails in connectReady for want of the channel and is tried again at later registrations.
  try {
    CosEventChannelAdmin::EventChannel_var created = channels->create(name);
    // A nil root skips only the binding; the channel has been created all the same.
    if (!CORBA::is_nil(root)) channels->bindAll(root, domain);
    log_.write(kDebug,
               "registerDeviceManager: created the event channel " + name + " that a DCD names");
  } catch (const CORBA::Exception& e) {
    log_.write(kFailureAlarm, "registerDeviceManager: cannot create the event channel " + name +
                                  " (" + e._name() + ")");
  } catch (const std::exception& e) {
    log_.write(kFailureAlarm, "registerDeviceManager: cannot create the event channel " + name +
                                  " (" + e.what() + ")");
  }
}

CosEventChannelAdmin::EventChannel_ptr DcdConnections::channel(const std::string& name) {
  DomainEventChannels* channels;
  {
    std::lock_guard<std::mutex> guard(lock_);
    channels = channels_;
  }
  // Nil stands for a missing event service too, so callers have to test the result before using
  // it.
  return channels ? channels->find(name) : CosEventChannelAdmin::EventChannel::_nil();
}

void DcdConnections::managerRegistered(const std::string& managerId,
                                       CF::DeviceManager_ptr manager) {
  // Filled while no other thread can see it, so reading the DCD through the manager's file system
  // needs no lock. If there is no profile or file system, or the reading throws, the record is
  // dropped and the registration goes on without connections.
  auto record = std::make_shared<Manager>();
  record->managerId = managerId;
  record->reference = CF::DeviceManager::_duplicate(manager);
  try {
    const std::string path = RegistrationProfiles::profilePath(
        CORBA::String_var(manager->deviceConfigurationProfile()).in());
    if (path.empty()) return;
    CF::FileSystem_var fileSys = RegistrationProfiles::fileSystemOf(manager);
    if (CORBA::is_nil(fileSys)) return;
    auto dcd = ProfileXml::parse(ProfileFiles(fileSys).read(path));
    record->dcdId = dcd->attribute("id");
    record->connections = connectionsOf(*dcd, record->dcdId, log_);
  } catch (const CORBA::Exception& e) {
    log_.write(kFailureAlarm, "registerDeviceManager: cannot read the connections of " + managerId +
                                  " (" + e._name() + ")");
    return;
  } catch (const std::exception& e) {
    log_.write(kFailureAlarm, "registerDeviceManager: cannot read the connections of " + managerId +
                                  " (" + e.what() + ")");
    return;
  }
  if (record->connections.empty()) return;
  // The channels come before the record is shared. Otherwise another thread's connectReady could
  // claim a connection whose channel is not there yet.
  for (const auto& connection : record->connections) {
    if (!connection.uses.channel.empty()) ensureChannel(connection.uses.channel);
    if (!connection.provides.channel.empty()) ensureChannel(connection.provides.channel);
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    managers_.push_back(record);
  }
  connectReady();
}

// The id is not needed: each pending connection is looked at again, so one that failed earlier
// gets another try as well.
void DcdConnections::deviceRegistered(const std::string&) { connectReady(); }

void DcdConnections::connectReady() {
  // A copy of what the making needs, since the original may be reset by an unregistration once the
  // lock is released.
  struct Job {
    std::shared_ptr<Manager> manager;
    std::size_t index;
    unsigned generation;
    Connection connection;
    CF::PortSupplier_var usesComponent;
    CF::PortSupplier_var providesComponent;
  };
  std::vector<Job> jobs;
  {
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& manager : managers_) {
      // Gives an owned reference, or nil for an end that is a channel or a device that is not
      // found. The DCD's own id and the manager's id both mean the device manager. This runs with
      // lock_ held, so lookup_ must not call back into this object.
      auto component = [&](const std::string& refid) -> CF::PortSupplier_ptr {
        if (refid.empty()) return CF::PortSupplier::_nil();
        if (refid == manager->dcdId || refid == manager->managerId)
          return CF::PortSupplier::_duplicate(manager->reference);
        CF::Device_var device = lookup_(refid);
        return CF::PortSupplier::_duplicate(device.in());
      };
      for (std::size_t i = 0; i < manager->connections.size(); ++i) {
        Connection& connection = manager->connections[i];
        if (connection.state != Connection::State::Pending) continue;
        // Stays Pending, so it can still be made at a later registration once the fault is off.
        if (unmadeByFault(connection)) continue;
        Job job{manager,
                i,
                connection.generation,
                Connection(),
                component(connection.uses.refid),
                component(connection.provides.refid)};
        const bool usesReady =
            !connection.uses.channel.empty() || !CORBA::is_nil(job.usesComponent);
        const bool providesReady =
            !connection.provides.channel.empty() || !CORBA::is_nil(job.providesComponent);
        if (!usesReady || !providesReady) continue;
        job.connection.id = connection.id;
        job.connection.uses = connection.uses;
        job.connection.provides = connection.provides;
        // Set under the same lock as the check for Pending, so a second thread in connectReady
        // passes this connection over and it is not made twice.
        connection.state = Connection::State::Busy;
        jobs.push_back(std::move(job));
      }
    }
  }

  for (auto& job : jobs) {
    const Connection& c = job.connection;
    Handles handles;
    std::string failure;
    try {
      // The channel is the source here: the provided object is narrowed to a push consumer and
      // connected to a proxy of the channel, and no connectPort is involved.
      if (!c.uses.channel.empty()) {
        CosEventChannelAdmin::EventChannel_var ch = channel(c.uses.channel);
        if (CORBA::is_nil(ch)) throw std::runtime_error("no event channel " + c.uses.channel);
        CORBA::Object_var target = providedObject(c.provides, job.providesComponent);
        CosEventComm::PushConsumer_var consumer = CosEventComm::PushConsumer::_narrow(target);
        if (CORBA::is_nil(consumer))
          throw std::runtime_error(c.provides.port + " is not a push consumer");
        CosEventChannelAdmin::ConsumerAdmin_var admin = ch->for_consumers();
        handles.proxySupplier = admin->obtain_push_supplier();
        handles.proxySupplier->connect_push_consumer(consumer);
      } else {
        CORBA::Object_var usesObject = job.usesComponent->getPort(c.uses.port.c_str());
        CF::Port_var port = CF::Port::_narrow(usesObject);
        if (CORBA::is_nil(port)) throw std::runtime_error(c.uses.port + " is not a CF::Port");
        CORBA::Object_var target;
        if (!c.provides.channel.empty()) {
          CosEventChannelAdmin::EventChannel_var ch = channel(c.provides.channel);
          if (CORBA::is_nil(ch)) throw std::runtime_error("no event channel " + c.provides.channel);
          CosEventChannelAdmin::SupplierAdmin_var admin = ch->for_suppliers();
          // Stored in handles straight away, so that undo can disconnect the proxy even if
          // connectPort throws later.
          handles.proxyConsumer = admin->obtain_push_consumer();
          // The channel takes pushes only from a connected proxy; the supplier behind it is the
          // port.
          handles.proxyConsumer->connect_push_supplier(CosEventComm::PushSupplier::_nil());
          target = CORBA::Object::_duplicate(handles.proxyConsumer.in());
        } else {
          target = providedObject(c.provides, job.providesComponent);
        }
        port->connectPort(target, c.id.c_str());
        // Stored only after connectPort has returned, so a failed attempt does not ask the port to
        // break a connection it never made.
        handles.port = port._retn();
        handles.connectionId = c.id;
      }
    } catch (const CORBA::Exception& e) {
      failure = e._name();
    } catch (const std::exception& e) {
      failure = e.what();
    }
    if (!failure.empty()) {
      // This also clears handles, so the undo for a stale job further down finds nothing left to
      // do.
      undo(handles);
      log_.write(kFailureAlarm, "registerDeviceManager: the connection " + c.id +
                                    " cannot be made (" + failure + ")");
    }

    bool stale = false;
    {
      std::lock_guard<std::mutex> guard(lock_);
      // Needed besides the generation because clear empties managers_ without raising any
      // generation.
      const bool live =
          std::find(managers_.begin(), managers_.end(), job.manager) != managers_.end();
      Connection& held = job.manager->connections[job.index];
      // Example: a job claimed at generation 0 is still being made when its device unregisters,
      // which raises the count to 1 and sets the state to Pending. 1 differs from 0, so the job
      // leaves the record alone, even if a newer job has claimed it by now, and undoes its own
      // work.
      stale = !live || held.generation != job.generation;
      if (!stale && held.state == Connection::State::Busy) {
        // A failed connection waits for the next registration to try again.
        held.state = failure.empty() ? Connection::State::Connected : Connection::State::Pending;
        if (failure.empty()) held.handles = handles;
      } else if (!stale) {
        stale = true;
      }
    }
    if (stale) {
      // Done after the lock is released, because undo makes remote calls.
      undo(handles);
    } else if (failure.empty()) {
      log_.write(kDebug, "connected " + c.id);
    }
  }
}

void DcdConnections::deviceUnregistered(const std::string& deviceId) {
  std::vector<Handles> broken;
  {
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& manager : managers_) {
      for (auto& connection : manager->connections) {
        if (!connection.involves(deviceId)) continue;
        // A Busy connection has no handles here yet. Raising its generation below tells the thread
        // that is making it to undo the result itself.
        if (connection.state == Connection::State::Connected) broken.push_back(connection.handles);
        connection.handles = Handles();
        // The record stays, so the connection is made anew when both ends are there again.
        connection.state = Connection::State::Pending;
        ++connection.generation;
      }
    }
  }
  // Forgotten, but left made: a device registering again is connected anew all the same.
  if (Faults::on(fault::kDcdConnectionsLeftOnUnregister)) return;
  for (auto& handles : broken) undo(handles);
}

void DcdConnections::managerUnregistered(const std::string& managerId) {
  std::vector<Handles> broken;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found =
        std::find_if(managers_.begin(), managers_.end(),
                     [&](const std::shared_ptr<Manager>& m) { return m->managerId == managerId; });
    // Not an error: a manager whose DCD gave no connections was never recorded.
    if (found == managers_.end()) return;
    for (auto& connection : (*found)->connections) {
      if (connection.state == Connection::State::Connected) broken.push_back(connection.handles);
      ++connection.generation;
    }
    // A job still at work on this manager finds the record gone from managers_ and undoes what it
    // made.
    managers_.erase(found);
  }
  if (Faults::on(fault::kDcdConnectionsLeftOnUnregister)) return;
  for (auto& handles : broken) undo(handles);
}

// Lists finished connections only, as "managerId/connectionId"; those still pending or being made
// are left out.
std::vector<std::string> DcdConnections::made() {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> out;
  for (const auto& manager : managers_)
    for (const auto& connection : manager->connections)
      if (connection.state == Connection::State::Connected)
        out.push_back(manager->managerId + "/" + connection.id);
  return out;
}

void DcdConnections::clear() {
  std::lock_guard<std::mutex> guard(lock_);
  // Only forgets the records and disconnects nothing. A job in progress then counts as stale and
  // undoes its own connection.
  managers_.clear();
}

}  // namespace simradio
