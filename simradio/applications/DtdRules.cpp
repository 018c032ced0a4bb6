/*
 * Turns the text of a DTD into lookup tables and then walks a parsed document against them. A
 * cursor-based reader fills one rule per element and one attribute map per element name, throwing
 * at the first thing it cannot read. The check goes down the tree, testing a parent's attributes
 * and content before its children, and returns the first violation it meets. Content models are
 * matched by tracking sets of positions in the list of child names, so a model that can be read in
 * several ways needs no backtracking.
 */
#include "applications/DtdRules.h"

#include <algorithm>
#include <cctype>

#include "devices/ProfileXml.h"

namespace simradio {

// Reads the declarations of a DTD, one markup declaration at a time.
class DtdReader {
 public:
  explicit DtdReader(const std::string& text) : s_(text) {}

  // The loop relies on each branch leaving pos_ just past the '>' of what it read, since the next
  // round expects white space, a new declaration or the end. Empty text gives empty rules, under
  // which check reports the root as undeclared.
  DtdRules read() {
    DtdRules rules;
    while (true) {
      skipSpace();
      if (pos_ >= s_.size()) break;
      if (starts("<!--")) {
        // The search starts after the four characters of the opening, so the dashes of "<!-->"
        // cannot serve as the comment's end too.
        const auto end = s_.find("-->", pos_ + 4);
        if (end == std::string::npos) fail("an unterminated comment");
        pos_ = end + 3;
      } else if (starts("<?")) {
        const auto end = s_.find("?>", pos_ + 2);
        if (end == std::string::npos) fail("an unterminated processing instruction");
        pos_ = end + 2;
      } else if (starts("<!ELEMENT")) {
        pos_ += 9;
        element(rules);
      } else if (starts("<!ATTLIST")) {
        pos_ += 9;
        attlist(rules);
      } else if (starts("<!")) {
        // This branch must stay below ELEMENT and ATTLIST, whose openings also start with "<!".
        skipDeclaration();  // ENTITY and NOTATION declarations carry no rule we check
      } else {
        fail("text outside a declaration");
      }
    }
    return rules;
  }

 private:
  using Particle = DtdRules::Particle;

  // The offset is where the cursor stands: the start of an unterminated comment, for instance,
  // because pos_ moves only once the end is found.
  [[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("DTD: " + what + " at offset " + std::to_string(pos_));
  }
  // pos_ may equal the size of the text, where compare sees an empty rest and the answer is false;
  // beyond it compare would throw std::out_of_range.
  bool starts(const char* prefix) const {
    return s_.compare(pos_, std::char_traits<char>::length(prefix), prefix) == 0;
  }
  void skipSpace() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  static bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == ':';
  }
  std::string name() {
    skipSpace();
    const auto start = pos_;
    while (pos_ < s_.size() && nameChar(s_[pos_])) ++pos_;
    if (start == pos_) fail("a name expected");
    return s_.substr(start, pos_ - start);
  }
  void expect(char c) {
    skipSpace();
    if (pos_ >= s_.size() || s_[pos_] != c) fail(std::string("'") + c + "' expected");
    ++pos_;
  }
  // No space is skipped first, so the sign must touch the name or parenthesis it belongs to. 0
  // means exactly once, and the cursor then stays put.
  char occurrence() {
    if (pos_ < s_.size() && (s_[pos_] == '?' || s_[pos_] == '*' || s_[pos_] == '+'))
      return s_[pos_++];
    return 0;
  }
  // A '>' inside quotes does not end the declaration: in <!ENTITY x "a>b"> the one after b is
  // passed over. Each kind of quote is closed by its own kind alone.
  void skipDeclaration() {
    char quote = 0;
    for (; pos_ < s_.size(); ++pos_) {
      const char c = s_[pos_];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        ++pos_;
        return;
      }
    }
    fail("an unterminated declaration");
  }

  void element(DtdRules& rules) {
    const std::string elementName = name();
    DtdRules::ElementRule rule;
    skipSpace();
    if (starts("EMPTY")) {
      pos_ += 5;
      rule.content = DtdRules::ElementRule::Empty;
    } else if (starts("ANY")) {
      pos_ += 3;
      rule.content = DtdRules::ElementRule::Any;
    } else {
      // Mixed content and a group both open with '(', so the position is kept to go back to it
      // when #PCDATA does not follow.
      const auto save = pos_;
      expect('(');
      skipSpace();
      if (starts("#PCDATA")) {
        pos_ += 7;
        rule.content = DtdRules::ElementRule::Mixed;
        while (true) {
          skipSpace();
          if (pos_ < s_.size() && s_[pos_] == '|') {
            ++pos_;
            rule.mixedNames.insert(name());
            continue;
          }
          expect(')');
          // The sign is read past and dropped: mixed content is checked by name alone, with no
          // order or count.
          occurrence();
          break;
        }
      } else {
        // group() expects the '(' itself, so the cursor has to return in front of it.
        pos_ = save;
        rule.content = DtdRules::ElementRule::Children;
        rule.model = group();
        // The flat set of names lets checkElement tell a child that fits nowhere in the model from
        // one that is merely out of place.
        DtdRules::collectNames(rule.model, rule.modelNames);
      }
    }
    expect('>');
    rules.elements_[elementName] = std::move(rule);
  }

  // '(' cp (sep cp)* ')' occurrence, where sep is ',' or '|' throughout one group.
  Particle group() {
    expect('(');
    Particle p;
    p.kind = Particle::Sequence;
    char separator = 0;
    while (true) {
      // item() calls group() again for a nested parenthesis, so the particles form a tree as deep
      // as the nesting. An empty "()" fails here, as a name is expected.
      p.items.push_back(item());
      skipSpace();
      if (pos_ >= s_.size()) fail("an unterminated content model");
      const char c = s_[pos_];
      if (c == ')') {
        ++pos_;
        break;
      }
      if (c != ',' && c != '|') fail("',' or '|' expected");
      if (separator && c != separator) fail("',' and '|' mixed in one group");
      separator = c;
      ++pos_;
    }
    // A group of one item, such as (a), has no separator and stays a Sequence, which matches the
    // same as a Choice of one.
    if (separator == '|') p.kind = Particle::Choice;
    p.occurs = occurrence();
    return p;
  }

  Particle item() {
    skipSpace();
    if (pos_ < s_.size() && s_[pos_] == '(') return group();
    Particle p;
    p.kind = Particle::Name;
    p.name = name();
    p.occurs = occurrence();
    return p;
  }

  void attlist(DtdRules& rules) {
    const std::string elementName = name();
    // Taking the entry by reference lets several ATTLIST declarations for one element add to the
    // same map. An ATTLIST without attributes still creates an empty one.
    auto& attributes = rules.attributes_[elementName];
    while (true) {
      skipSpace();
      if (pos_ < s_.size() && s_[pos_] == '>') {
        ++pos_;
        return;
      }
      const std::string attribute = name();
      DtdRules::AttributeRule rule;
      skipSpace();
      if (pos_ < s_.size() && s_[pos_] == '(') {
        rule.values = enumeration();
      } else {
        const std::string type = name();
        if (type == "NOTATION") {
          skipSpace();
          // The list is read to get past it and its names are dropped, so values stays empty and
          // the check accepts any value.
          enumeration();
        }
      }
      skipSpace();
      if (starts("#REQUIRED")) {
        pos_ += 9;
        rule.required = true;
      } else if (starts("#IMPLIED")) {
        pos_ += 8;
      } else {
        // A default, fixed or not, is stepped over and not kept. The attribute stays optional,
        // since required is false.
        if (starts("#FIXED")) pos_ += 6;
        skipSpace();
        quotedValue();
      }
      attributes[attribute] = std::move(rule);
    }
  }

  std::vector<std::string> enumeration() {
    std::vector<std::string> values;
    expect('(');
    while (true) {
      values.push_back(name());
      skipSpace();
      if (pos_ < s_.size() && s_[pos_] == '|') {
        ++pos_;
        continue;
      }
      expect(')');
      return values;
    }
  }

  void quotedValue() {
    if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\''))
      fail("a default value expected");
    // The value ends at the same quote character that opened it, so "it's" is one value.
    const char quote = s_[pos_++];
    const auto end = s_.find(quote, pos_);
    if (end == std::string::npos) fail("an unterminated default value");
    pos_ = end + 1;
  }

  // A reference, not a copy: the text must outlive the reader. parse keeps to this by using the
  // reader within a single expression.
  const std::string& s_;
  std::size_t pos_ = 0;
};

DtdRules DtdRules::parse(const std::string& dtdText) { return DtdReader(dtdText).read(); }

void DtdRules::collectNames(const Particle& p, std::set<std::string>& out) {
  if (p.kind == Particle::Name) out.insert(p.name);
  for (const auto& item : p.items) collectNames(item, out);
}

// Positions are gaps between names: 0 is before the first, names.size() after the last. From each
// start this gives the positions reached by one pass through p, leaving p.occurs to match().
std::set<std::size_t> DtdRules::matchOnce(const Particle& p, const std::set<std::size_t>& starts,
                                          const std::vector<std::string>& names) {
  std::set<std::size_t> ends;
  switch (p.kind) {
    case Particle::Name:
      // A start may equal names.size(), where no name is left to take, hence the bound test before
      // the index.
      for (std::size_t i : starts)
        if (i < names.size() && names[i] == p.name) ends.insert(i + 1);
      break;
    case Particle::Sequence:
      // Each item starts from where the one before could end. Once no position is left, match()
      // returns the empty set for the remaining items.
      ends = starts;
      for (const auto& item : p.items) ends = match(item, ends, names);
      break;
    case Particle::Choice:
      for (const auto& item : p.items) {
        auto some = match(item, starts, names);
        ends.insert(some.begin(), some.end());
      }
      break;
  }
  return ends;
}

std::set<std::size_t> DtdRules::match(const Particle& p, const std::set<std::size_t>& starts,
                                      const std::vector<std::string>& names) {
  if (starts.empty()) return starts;
  std::set<std::size_t> once = matchOnce(p, starts, names);
  if (p.occurs == 0) return once;
  if (p.occurs == '?') {
    // Skipping the particle is allowed too, so the starts count as ends: b? from {1} over a, b
    // gives {1, 2}.
    once.insert(starts.begin(), starts.end());
    return once;
  }
  // '*' and '+': repeat until no new position is reached.
  std::set<std::size_t> reached = p.occurs == '*' ? starts : std::set<std::size_t>();
  // For a* over a, a from {0}, the frontier goes {1}, {2}, then empty, and reached ends as {0, 1,
  // 2}. Only fresh positions are tried again, so a body that can match nothing, as in (a?)*,
  // cannot loop for ever.
  std::set<std::size_t> frontier = once;
  while (!frontier.empty()) {
    std::set<std::size_t> fresh;
    for (std::size_t i : frontier)
      if (reached.insert(i).second) fresh.insert(i);
    frontier = fresh.empty() ? fresh : matchOnce(p, fresh, names);
  }
  return reached;
}

namespace {

// Empty text is blank, so the line breaks and indentation between child elements do not count as
// content.
bool blank(const std::string& text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::optional<DtdRules::Violation> DtdRules::check(const XmlElement& root) const {
  return checkElement(root);
}

std::optional<DtdRules::Violation> DtdRules::checkElement(const XmlElement& element) const {
  const auto found = elements_.find(element.name);
  if (found == elements_.end()) return Violation{element.name, "the element is not declared"};
  const ElementRule& rule = found->second;

  const auto declared = attributes_.find(element.name);
  // Stands in for an element without an ATTLIST, so that any attribute on it is reported as
  // undeclared. Being static, it can be bound by reference like a real entry.
  static const std::map<std::string, AttributeRule> none;
  const auto& attributes = declared == attributes_.end() ? none : declared->second;
  for (const auto& [attribute, value] : element.attributes) {
    const auto it = attributes.find(attribute);
    if (it == attributes.end())
      return Violation{element.name, "attribute " + attribute + " is not declared"};
    const auto& values = it->second.values;
    if (!values.empty() && std::find(values.begin(), values.end(), value) == values.end())
      return Violation{element.name,
                       "attribute " + attribute + " has a value its type does not allow"};
  }
  for (const auto& [attribute, attributeRule] : attributes)
    if (attributeRule.required && element.attributes.count(attribute) == 0)
      return Violation{element.name, "required attribute " + attribute + " is missing"};

  std::vector<std::string> names;
  for (const auto& child : element.children) names.push_back(child->name);
  switch (rule.content) {
    case ElementRule::Empty:
      if (!names.empty())
        return Violation{names.front(), "the element " + element.name + " must be empty"};
      if (!blank(element.text)) return Violation{element.name, "the element must be empty"};
      break;
    case ElementRule::Any:
      break;
    case ElementRule::Mixed:
      for (const auto& n : names)
        if (rule.mixedNames.count(n) == 0) return Violation{n, "not allowed in " + element.name};
      break;
    case ElementRule::Children: {
      // Tested ahead of the model so that a child that fits nowhere is named itself; a failed
      // match can name no more than the parent.
      for (const auto& n : names)
        if (rule.modelNames.count(n) == 0) return Violation{n, "not allowed in " + element.name};
      if (!blank(element.text))
        return Violation{element.name, "text where only elements are allowed"};
      // The model must be able to end exactly after the last child. With ((a|b)+,c) and children
      // a, b, c, the group reaches {1, 2}, c leads from 2 to 3, and 3 is the number of names.
      // Without children, 0 itself must be reachable.
      if (match(rule.model, {0}, names).count(names.size()) == 0)
        return Violation{element.name,
                         "its elements are not in the order or number its content model allows"};
      break;
    }
  }
  for (const auto& child : element.children)
    if (auto violation = checkElement(*child)) return violation;
  return std::nullopt;
}

}  // namespace simradio
