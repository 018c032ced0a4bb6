// The radio's naming service as clients reach it through
// corbaloc:iiop:127.0.0.1:<port>/NameService.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "common/Faults.h"
#include "naming/NamingService.h"
#include "LoopbackNaming.h"
#include "LoopbackOrb.h"

namespace simradio {
namespace {

using Ctx = CosNaming::NamingContext;

// Gives each component the same kind, so name({"DomainName", "obj"}) has two components, both of
// kind "". A name that mixes kinds cannot be built here.
CosNaming::Name name(std::initializer_list<const char*> ids, const char* kind = "") {
  CosNaming::Name n;
  // A CORBA sequence does not grow when indexed, so the length has to be set before the loop
  // writes to n[i]. An empty list gives a name of length zero.
  n.length(static_cast<CORBA::ULong>(ids.size()));
  CORBA::ULong i = 0;
  for (const char* id : ids) {
    n[i].id = id;
    n[i++].kind = kind;
  }
  return n;
}

// Each test, the parameterized ones included, starts from a reset service with one binding in the
// root, the context DomainName. Naming calls go through the reference obtained from the corbaloc
// URL; service_ is used directly just for reset().
class NamingServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { service_ = &test::loopbackNaming(); }
  void SetUp() override {
    // Bindings left by an earlier test go first; a DomainName still in place would make the
    // bind_new_context below raise AlreadyBound.
    service_->reset();
    const std::string url = LoopbackOrb::instance().corbaloc("NameService");
    CORBA::Object_var obj = LoopbackOrb::instance().orb()->string_to_object(url.c_str());
    root_ = CosNaming::NamingContextExt::_narrow(obj);
    ASSERT_FALSE(CORBA::is_nil(root_));
    domain_ = root_->bind_new_context(name({"DomainName"}));
    // Any object serves as a binding target.
    target_ = root_->new_context();
  }
  // A fault switched on in a test would outlive it if not cleared; TearDown also runs after a
  // failed assertion.
  void TearDown() override { Faults::clear(); }

  static NamingService* service_;
  CosNaming::NamingContextExt_var root_;
  CosNaming::NamingContext_var domain_;
  CosNaming::NamingContext_var target_;
};

NamingService* NamingServiceTest::service_ = nullptr;

TEST_F(NamingServiceTest, CompoundNamesBindResolveAndUnbindUnderTheDomainContext) {
  const CosNaming::Name dm = name({"DomainName", "DomainManager"});
  root_->bind(dm, target_);
  CORBA::Object_var found = root_->resolve(dm);
  EXPECT_TRUE(found->_is_equivalent(target_));
  found = domain_->resolve(name({"DomainManager"}));
  EXPECT_TRUE(found->_is_equivalent(target_));
  found = root_->resolve_str("DomainName/DomainManager");
  EXPECT_TRUE(found->_is_equivalent(target_));
  root_->unbind(dm);
  EXPECT_THROW(found = root_->resolve(dm), Ctx::NotFound);
}

TEST_F(NamingServiceTest, OperationsRaiseTheirExceptions) {
  // This object binding also serves the table below, in the cases that walk through obj or rebind
  // a context over it.
  root_->bind(name({"DomainName", "obj"}), target_);
  EXPECT_THROW(root_->bind(name({"DomainName", "obj"}), target_), Ctx::AlreadyBound);
  EXPECT_THROW(root_->bind_new_context(name({"DomainName"})), Ctx::AlreadyBound);
  EXPECT_THROW(root_->bind(CosNaming::Name(), target_), Ctx::InvalidName);
  EXPECT_THROW(root_->resolve(CosNaming::Name()), Ctx::InvalidName);
  EXPECT_THROW(root_->unbind(CosNaming::Name()), Ctx::InvalidName);
  EXPECT_THROW(root_->bind_new_context(CosNaming::Name()), Ctx::InvalidName);
  EXPECT_THROW(root_->bind_context(name({"nil"}), CosNaming::NamingContext::_nil()),
               CORBA::BAD_PARAM);
  // rest_of_name starts with the component at which the walk stopped. For none/x that is the
  // first, so 2 remain; for DomainName/none it is the second, so 1 remains; for DomainName/obj/x
  // both obj and x remain, which makes 2.
  const struct {
    const char* what;
    std::function<void()> call;
    Ctx::NotFoundReason why;
    CORBA::ULong restLength;
  } notFoundCases[] = {
      {"missing leaf",
       [&] {
         CORBA::Object_var o = root_->resolve(name({"DomainName", "none"}));
       },
       Ctx::missing_node, 1},
      {"missing node",
       [&] {
         CORBA::Object_var o = root_->resolve(name({"none", "x"}));
       },
       Ctx::missing_node, 2},
      {"through an object",
       [&] {
         CORBA::Object_var o = root_->resolve(name({"DomainName", "obj", "x"}));
       },
       Ctx::not_context, 2},
      {"unbind missing",
       [&] {
         root_->unbind(name({"DomainName", "none"}));
       },
       Ctx::missing_node, 1},
      {"rebind an object over a context", [&] { root_->rebind(name({"DomainName"}), target_); },
       Ctx::not_object, 1},
      {"rebind a context over an object",
       [&] {
         // target_ is itself a context, but obj was bound with bind and so counts as an object,
         // which is why the reason is not_context.
         root_->rebind_context(name({"DomainName", "obj"}), target_);
       },
       Ctx::not_context, 1},
  };
  for (const auto& c : notFoundCases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      ADD_FAILURE() << "no NotFound";
    } catch (const Ctx::NotFound& e) {
      EXPECT_EQ(e.why, c.why);
      EXPECT_EQ(e.rest_of_name.length(), c.restLength);
    }
  }
}

TEST_F(NamingServiceTest, RebindReplacesAnObjectBinding) {
  CosNaming::NamingContext_var other = root_->new_context();
  root_->bind(name({"DomainName", "obj"}), target_);
  root_->rebind(name({"DomainName", "obj"}), other);
  CORBA::Object_var found = root_->resolve(name({"DomainName", "obj"}));
  EXPECT_TRUE(found->_is_equivalent(other));
  root_->rebind(name({"DomainName", "fresh"}), other);  // rebind also binds
  found = root_->resolve(name({"DomainName", "fresh"}));
  EXPECT_TRUE(found->_is_equivalent(other));
}

TEST_F(NamingServiceTest, DestroyRefusesNonEmptyAndLeavesTheBindingToADeadObject) {
  CosNaming::Name parentName = name({"KivoParentContext"}, "KivoTestContext");
  CosNaming::NamingContext_var parent = root_->bind_new_context(parentName);
  CosNaming::NamingContext_var child =
      parent->bind_new_context(name({"KivoChildContext"}, "KivoTestContext"));
  EXPECT_THROW(parent->destroy(), Ctx::NotEmpty);
  // Destroying the child leaves its binding in the parent, so the unbind must come before
  // parent->destroy(), which would otherwise still raise NotEmpty.
  child->destroy();
  parent->unbind(name({"KivoChildContext"}, "KivoTestContext"));
  parent->destroy();
  CORBA::Object_var stale = root_->resolve(parentName);  // still bound
  EXPECT_THROW(parent->bind_new_context(name({"x"})), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(CORBA::Object_var o = parent->resolve(name({"x"})), CORBA::OBJECT_NOT_EXIST);
  EXPECT_TRUE(stale->_non_existent());
  root_->unbind(parentName);
}

TEST_F(NamingServiceTest, ListReturnsAtMostHowManyAndTheRestThroughTheIterator) {
  // Bound as c, a, b so that the checks for a, b, c below show a sorted listing rather than the
  // order of binding.
  for (const char* id : {"c", "a", "b"}) root_->bind(name({"DomainName", id}), target_);
  CosNaming::BindingList_var bl;
  CosNaming::BindingIterator_var bi;
  domain_->list(100, bl, bi);
  ASSERT_EQ(bl->length(), 3u);
  EXPECT_TRUE(CORBA::is_nil(bi));
  EXPECT_STREQ(bl[0].binding_name[0].id, "a");
  EXPECT_EQ(bl[0].binding_type, CosNaming::nobject);

  root_->list(100, bl, bi);
  ASSERT_EQ(bl->length(), 1u);
  EXPECT_EQ(bl[0].binding_type, CosNaming::ncontext);

  // One of the three entries, a, comes back in the list, and the iterator holds b and c.
  domain_->list(1, bl, bi);
  ASSERT_EQ(bl->length(), 1u);
  ASSERT_FALSE(CORBA::is_nil(bi));
  // A count of zero is refused without moving the iterator: the next call still gets b.
  EXPECT_THROW(bi->next_n(0, bl), CORBA::BAD_PARAM);
  CosNaming::Binding_var one;
  EXPECT_TRUE(bi->next_one(one));
  EXPECT_STREQ(one->binding_name[0].id, "b");
  // Five are asked for and one is left, so the call returns true with a shorter list; the next_one
  // after it finds nothing and returns false.
  EXPECT_TRUE(bi->next_n(5, bl));
  ASSERT_EQ(bl->length(), 1u);
  EXPECT_STREQ(bl[0].binding_name[0].id, "c");
  EXPECT_FALSE(bi->next_one(one));
  bi->destroy();
  EXPECT_THROW(bi->next_one(one), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(NamingServiceTest, DestroyedRootRefusesRequestsUntilReset) {
  // destroy raises NotEmpty while DomainName is bound, so the binding made in SetUp has to go
  // first.
  root_->unbind(name({"DomainName"}));
  root_->destroy();
  EXPECT_THROW(root_->bind_new_context(name({"DestroyNamingService"})), CORBA::OBJECT_NOT_EXIST);
  service_->reset();
  CosNaming::NamingContext_var fresh = root_->bind_new_context(name({"DestroyNamingService"}));
  EXPECT_FALSE(CORBA::is_nil(fresh));
  // Contexts made before the reset are gone.
  EXPECT_THROW(domain_->bind_new_context(name({"x"})), CORBA::OBJECT_NOT_EXIST);
}

struct TextCase {
  const char* text;
  std::vector<std::pair<const char*, const char*>> components;  // empty: InvalidName
};

TEST_F(NamingServiceTest, StringifiedNamesRoundTrip) {
  // The literals are escaped for C++ as well: the service sees x\/y.z\.w, where the backslashes
  // keep / and . as part of the text, giving id x/y and kind z.w.
  const TextCase cases[] = {
      {"a", {{"a", ""}}},
      {"a.b/c", {{"a", "b"}, {"c", ""}}},
      {".k", {{"", "k"}}},
      {".", {{"", ""}}},
      {"x\\/y.z\\.w", {{"x/y", "z.w"}}},
      {"back\\\\slash", {{"back\\slash", ""}}},
      {"", {}},
      {"a//b", {}},
      {"a/", {}},
      {"a.b.c", {}},
      {"a.", {}},
      {"trailing\\", {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.components.empty()) {
      EXPECT_THROW(CosNaming::Name_var n = root_->to_name(c.text), Ctx::InvalidName);
      continue;
    }
    CosNaming::Name_var n = root_->to_name(c.text);
    ASSERT_EQ(n->length(), c.components.size());
    for (CORBA::ULong i = 0; i < n->length(); ++i) {
      EXPECT_STREQ(n[i].id, c.components[i].first);
      EXPECT_STREQ(n[i].kind, c.components[i].second);
    }
    CORBA::String_var back = root_->to_string(n);
    EXPECT_STREQ(back, c.text);
  }
  EXPECT_THROW(CORBA::String_var s = root_->to_string(CosNaming::Name()), Ctx::InvalidName);
  // The address brings its own leading colon, hence the two after corbaname. The space becomes
  // %20, while / and . stay as they are.
  CORBA::String_var url = root_->to_url(":127.0.0.1:2809", "a b/c.d");
  EXPECT_STREQ(url, "corbaname::127.0.0.1:2809#a%20b/c.d");
  EXPECT_THROW(CORBA::String_var u = root_->to_url("", "a"),
               CosNaming::NamingContextExt::InvalidAddress);
  EXPECT_THROW(CORBA::String_var u = root_->to_url(":h", "a//b"), Ctx::InvalidName);
}

// Each naming fault shown both ways.
struct NamingFault {
  const char* fault;
  // Returns true when the service behaves as it should and false when the fault shows. An
  // exception the check does not expect passes through and fails the test.
  std::function<bool(CosNaming::NamingContextExt_ptr root)> compliant;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamingFault; failures then print the fault's name instead of raw bytes.
void PrintTo(const NamingFault& f, std::ostream* os) { *os << f.fault; }

bool destroyRaisesNotEmpty(CosNaming::NamingContextExt_ptr root) {
  CosNaming::NamingContext_var parent = root->bind_new_context(name({"P"}));
  CosNaming::NamingContext_var child = parent->bind_new_context(name({"C"}));
  try {
    parent->destroy();
    return false;
  } catch (const Ctx::NotEmpty&) {
    return true;
  }
}

bool secondBindNewContextRaises(CosNaming::NamingContextExt_ptr root) {
  CosNaming::NamingContext_var first = root->bind_new_context(name({"S"}, "KivoTestContext"));
  try {
    CosNaming::NamingContext_var second = root->bind_new_context(name({"S"}, "KivoTestContext"));
    return false;
  } catch (const Ctx::AlreadyBound&) {
    return true;
  }
}

bool newContextNotNil(CosNaming::NamingContextExt_ptr root) {
  CosNaming::NamingContext_var c = root->bind_new_context(name({"N"}));
  return !CORBA::is_nil(c);
}

// Needs DomainName to be bound: a NotFound is no SystemException and would pass through.
bool unbindWorks(CosNaming::NamingContextExt_ptr root) {
  try {
    root->unbind(name({"DomainName"}));
    return true;
  } catch (const CORBA::SystemException&) {
    return false;
  }
}

// Stands in the table for two faults, as false can come from two steps: a destroy that raises
// NotEmpty although the root was emptied, or a destroyed root that still accepts bind_new_context.
bool destroyedRootRefuses(CosNaming::NamingContextExt_ptr root) {
  root->unbind(name({"DomainName"}));
  try {
    root->destroy();
  } catch (const Ctx::NotEmpty&) {
    return false;
  }
  try {
    CosNaming::NamingContext_var c = root->bind_new_context(name({"DestroyNamingService"}));
    return false;
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    return true;
  }
}

bool destroyedContextRefuses(CosNaming::NamingContextExt_ptr root) {
  CosNaming::NamingContext_var context = root->bind_new_context(name({"D"}));
  context->destroy();
  try {
    CosNaming::BindingList_var list;
    CosNaming::BindingIterator_var iterator;
    context->list(1, list.out(), iterator.out());
    return false;
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    return true;
  }
}

class NamingFaultsTest : public NamingServiceTest,
                         public ::testing::WithParamInterface<NamingFault> {};

TEST_P(NamingFaultsTest, CheckPassesOnlyWithoutTheFault) {
  ASSERT_TRUE(Faults::isKnown(GetParam().fault)) << "missing from the fault table";
  EXPECT_TRUE(GetParam().compliant(root_));
  // The first run may leave contexts such as P or S bound, or the root destroyed. The reset undoes
  // that, and DomainName is bound again because unbindWorks and destroyedRootRefuses unbind it.
  service_->reset();
  domain_ = root_->bind_new_context(name({"DomainName"}));
  // Switched on after the setup calls, so that these run without the fault and just the check
  // meets it.
  Faults::set(GetParam().fault, true);
  EXPECT_FALSE(GetParam().compliant(root_));
}

INSTANTIATE_TEST_SUITE_P(
    Naming, NamingFaultsTest,
    ::testing::Values(NamingFault{fault::kNamingDestroyNonEmpty, destroyRaisesNotEmpty},
                      NamingFault{fault::kNamingBindNewContextTwice, secondBindNewContextRaises},
                      NamingFault{fault::kNamingNewContextNil, newContextNotNil},
                      NamingFault{fault::kNamingUnbindSystemException, unbindWorks},
                      NamingFault{fault::kNamingDestroyedRootUsable, destroyedRootRefuses},
                      NamingFault{fault::kNamingRootDestroyNotEmpty, destroyedRootRefuses},
                      NamingFault{fault::kNamingDestroyedContextUsable, destroyedContextRefuses}),
    [](const ::testing::TestParamInfo<NamingFault>& info) {
      // The fault's name becomes part of the test's name, so it has to be made of letters, digits
      // or underscores, and two entries may not share a fault.
      return std::string(info.param.fault);
    });

}  // namespace
}  // namespace simradio
