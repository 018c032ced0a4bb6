#pragma once
#include <optional>

// The walk behind resetCurrent/getNext of the requirement maps. It keeps the key it stands on, not
// an iterator: a key survives inserts between two steps where an iterator would be fragile. The
// caller holds the map's lock around every call.
template <class Map>
class CKeyCursor {
 public:
  using Key = typename Map::key_type;

  void reset(const Map& map) {
    m_atEnd = map.empty();
    m_key.reset();
    if (!m_atEnd) m_key = map.begin()->first;
  }

  bool next(const Map& map, Key& key) {
    if (m_atEnd || !m_key) return false;
    auto at = map.lower_bound(*m_key);
    if (at == map.end()) {
      m_atEnd = true;
      return false;
    }
    key = at->first;
    ++at;
    if (at == map.end())
      m_atEnd = true;
    else
      m_key = at->first;
    return true;
  }

  void clear() {
    m_key.reset();
    m_atEnd = true;
  }

 private:
  std::optional<Key> m_key;
  bool m_atEnd = true;
};
