#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Requirement id -> tests paired with it, in arrival order (duplicates kept). Keys are ordered by
// compareNames, so "AP7" and "AP007" are one key.
class CReqTestMap {
public:
    static CReqTestMap* instance();
    virtual ~CReqTestMap();

    void addPair(const std::string& requirement, const std::string& test);
    int getCount();
    void resetCurrent();
    bool getNext(std::string& requirement);
    int getNumTestNames(const std::string& requirement);
    // Throws std::out_of_range for an index at or past the count.
    bool getTestName(const std::string& requirement, int index, std::string& test);
    void clear();

private:
    struct NameLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    CReqTestMap() = default;

    std::mutex m_mutex;
    std::map<std::string, std::vector<std::string>, NameLess> m_map;
    // The key the cursor stands on; a key survives inserts where an iterator would be fragile.
    std::optional<std::string> m_cursor;
    bool m_cursorAtEnd = true;
};
