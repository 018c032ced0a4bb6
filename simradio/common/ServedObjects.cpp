#include "common/ServedObjects.h"

#include <algorithm>

namespace simradio {

namespace {

// The list is swept of ended objects each time it has doubled since the last sweep: a radio that
// opens and closes files for hours keeps it as long as what is alive, not as all it ever served.
std::size_t sweepAt = 1024;

}  // namespace

std::mutex& ServedObjects::lock() {
  static std::mutex m;
  return m;
}

std::vector<ServedObjects::Served>& ServedObjects::served() {
  static std::vector<Served> s;
  return s;
}

ServedObjects::Held ServedObjects::servantOf(const Served& served) {
  try {
    // A reference of the caller's own, or ObjectNotActive: the POA never hands out a servant that
    // is being let go.
    return Held(served.poa->id_to_servant(served.id));
  } catch (const PortableServer::POA::ObjectNotActive&) {
  } catch (const PortableServer::POA::WrongPolicy&) {
  } catch (const CORBA::OBJECT_NOT_EXIST&) {  // its POA is gone
  }
  return Held();
}

void ServedObjects::add(PortableServer::POA_ptr poa, const PortableServer::ObjectId& id,
                        const std::string& repositoryId) {
  // Released after the lock: a servant whose object ended meanwhile goes with its last reference.
  std::vector<Held> alive;
  std::lock_guard<std::mutex> guard(lock());
  auto& all = served();
  all.push_back({PortableServer::POA::_duplicate(poa), id, repositoryId});
  if (all.size() < sweepAt) return;
  all.erase(std::remove_if(all.begin(), all.end(),
                           [&alive](const Served& s) {
                             alive.push_back(servantOf(s));
                             return !alive.back();
                           }),
            all.end());
  sweepAt = std::max<std::size_t>(1024, 2 * all.size());
}

ServedObjects::Held ServedObjects::another(omniServant* servant) {
  const std::string repositoryId = servant->_mostDerivedRepoId();
  std::lock_guard<std::mutex> guard(lock());
  auto& all = served();
  for (auto it = all.begin(); it != all.end();) {
    if (it->repositoryId != repositoryId) {
      ++it;
      continue;
    }
    Held held = servantOf(*it);
    if (!held) {
      it = all.erase(it);
      continue;
    }
    if (held.get() != servant) return held;
    ++it;
  }
  return Held();
}

}  // namespace simradio
