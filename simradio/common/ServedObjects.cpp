#include "common/ServedObjects.h"

#include <algorithm>
#include <cstddef>
#include <limits>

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

std::vector<ServedObjects::Reachable> ServedObjects::nearest(
    omniServant* servant, const std::function<bool(omniServant*)>& takes, std::size_t most) {
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::vector<Reachable> out;
  std::lock_guard<std::mutex> guard(lock());
  auto& all = served();
  std::size_t self = kNone;
  // The live objects' places in the list, and of those `takes` holds true of, each one's.
  std::vector<std::pair<std::size_t, Held>> taken;
  for (std::size_t place = 0; place < all.size();) {
    Held held = servantOf(all[place]);
    if (!held) {
      all.erase(all.begin() + static_cast<std::ptrdiff_t>(place));
      continue;
    }
    if (held.get() == servant)
      self = place;
    else if (takes(held.get()))
      taken.emplace_back(place, std::move(held));
    ++place;
  }
  if (self == kNone) return out;
  const auto distance = [self](std::size_t at) {
    // The one before at the same distance comes first: twice the distance, one more after.
    return at < self ? 2 * (self - at) : 2 * (at - self) + 1;
  };
  std::vector<std::size_t> order(taken.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return distance(taken[a].first) < distance(taken[b].first);
  });
  for (const std::size_t i : order) {
    if (out.size() == most) break;
    const Served& other = all[taken[i].first];
    try {
      CORBA::Object_var reference = other.poa->id_to_reference(other.id);
      out.push_back({std::move(taken[i].second), reference});
    } catch (const CORBA::Exception&) {  // ended meanwhile: no answer to take from it
    }
  }
  return out;
}

}  // namespace simradio
