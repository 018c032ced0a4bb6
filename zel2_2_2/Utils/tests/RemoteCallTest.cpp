// The shape every wrapper shares, shown once on a family of the test's own: the initialisation,
// the not-initialised answer, the trace, the out-parameters and the exception ladder.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreStatusCodes.h"
#include "LoopbackOrb.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/WrappedObject.h"
#include "Utils/tests/WrapperTestSupport.h"

namespace {

using wrappertest::textsAt;
using Line = MessageCapture::Line;

// These codes belong to this test alone. kPartFailed lies in another block, 0x7D instead of 0x7E,
// so a part's code that comes back unchanged cannot be mistaken for one of the family's own.
constexpr uint32_t kNotInitialized = 0x7E0001;
constexpr uint32_t kNilObject = 0x7E0002;
constexpr uint32_t kObjectNotExist = 0x7E0003;
constexpr uint32_t kTransient = 0x7E0004;
constexpr uint32_t kInvalidFileName = 0x7E0005;
constexpr uint32_t kFileException = 0x7E0006;
constexpr uint32_t kPartFailed = 0x7D0009;

constexpr StatusRow kRows[] = {
    {0x7E0000, "Start Test Errors"},
    {kNotInitialized, "Test not initialized."},
};
// Defined ahead of kFull and kPlain because both are built from it, and objects of one source file
// are initialised in the order they are written.
const StatusFamily kCodes(kRows);

// A family with every knob set: its own system-exception rows, out-parameters reset.
const WrapperFamily kFull = {
    kCodes,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the TestInterface.\n"},
    {{CLogMsg::INF, "A nil object was passed.\n"}, {CLogMsg::INF, "Internal Test Error\n"}},
    kNilObject,
    {CLogMsg::DBG, "TestInterface initialized successfully.\n"},
    kNotInitialized,
    {CLogMsg::DBG, "TestInterface has not been initialized.\n"},
    CLogMsg::DBG,
    {kObjectNotExist, "Object gone.\n"},
    {kTransient, nullptr},
    OutParameters::reset,
};

// The plainest family: no system-exception rows, out-parameters kept, silent when not ready.
const WrapperFamily kPlain = {
    kCodes,
    RegisterFamily::onSuccess,
    {CLogMsg::DBG, nullptr},
    {{CLogMsg::DBG, "Nil.\n"}, {CLogMsg::DBG, nullptr}},
    kNilObject,
    {CLogMsg::DBG, nullptr},
    kNotInitialized,
    {CLogMsg::DBG, nullptr},
    CLogMsg::FSD,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

// Neither a system nor a user exception.
class OddException : public CORBA::Exception {
 public:
  // Throws by the static type of this class, so a handler sees the whole OddException and not a
  // copy cut down to its base.
  void _raise() const override { throw *this; }
  const char* _rep_id() const override { return "IDL:test/Odd:1.0"; }
  // The size counts the terminating null, because sizeof on a literal includes it: 16 characters
  // and the null make 17.
  const char* _NP_repoId(int* size) const override {
    *size = sizeof "IDL:test/Odd:1.0";
    return "IDL:test/Odd:1.0";
  }
  // Left empty because the tests throw this exception locally, inside the callable, and it never
  // has to travel in a reply.
  void _NP_marshal(cdrStream&) const override {}

 private:
  // A heap copy that belongs to whoever asked for it.
  CORBA::Exception* _NP_duplicate() const override { return new OddException(*this); }
  const char* _NP_typeId() const override { return "Exception/Odd"; }
};

// A reference to an object nobody serves; no call is made on it.
CF::FileSystem_ptr someFileSystem() {
  // The Object_var releases the untyped reference on return. The narrowed one is the caller's to
  // release, which is why the tests put it into a FileSystem_var.
  CORBA::Object_var object =
      LoopbackOrb::instance().orb()->string_to_object("corbaloc:iiop:127.0.0.1:1/none");
  // An unchecked narrow takes the type on trust and sends nothing. A checked one could ask the
  // object for its type, and nobody would answer at that address.
  return CF::FileSystem::_unchecked_narrow(object);
}

// GoogleTest builds a new fixture for each test, so the capture starts anew and no test sees the
// lines of another.
class RemoteCallTest : public ::testing::Test {
 protected:
  // A wrapped object that is initialised, ready for calls.
  WrappedObject<CF::FileSystem> ready(const WrapperFamily& family) {
    WrappedObject<CF::FileSystem> object(family);
    CF::FileSystem_var fileSystem = someFileSystem();
    CResultsString results;
    EXPECT_EQ(object.initialize(fileSystem.in(), results), 0u);
    // Drops what the initialisation wrote, so that a test compares only the lines of its own
    // calls.
    capture.clear();
    return object;
  }

  MessageCapture capture;
};

// Each case throws one exception out of the callable and checks the code and the lines that come
// back. The rows given to the call take declared user exceptions. OBJECT_NOT_EXIST and TRANSIENT
// use the family's rows if it has them, else they count as any other system exception. What is
// left falls through user, CORBA and standard exceptions to the last rung, which takes even a
// thrown int.
TEST_F(RemoteCallTest, EveryExceptionFindsItsRowOrItsRungOfTheLadder) {
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  const ExceptionOuts outs(errorNumber, message);
  // The first row has a handler that copies the exception's data out and writes its own line; the
  // second has only a fixed text, so the data of a FileException goes nowhere.
  const ExceptionRow rows[] = {
      on<CF::InvalidFileName>(kInvalidFileName,
                              [&](const CF::InvalidFileName& e, CResultsString& results) {
                                errorNumber = e.errorNumber;
                                message = e.msg.in();
                                results << "InvalidFileName " << e.msg.in() << "\n";
                              }),
      on<CF::FileException>(kFileException, "FileException.\n"),
  };
  const struct {
    const char* name;
    // A reference, which is sound here because both families are constants at namespace scope and
    // outlive the table.
    const WrapperFamily& family;
    std::function<void()> raise;
    uint32_t code;
    // Compared as a prefix only: the report of a system exception goes on with more lines after
    // these.
    std::vector<std::string> firstLines;  // INF unless listed in dbgLines
    // Compared in full, so an empty list means no DBG line at all. That is the case for TRANSIENT
    // in kFull: its row changes the code, but its null text writes nothing.
    std::vector<std::string> dbgLines;
  } cases[] = {
      {"declared with data",
       kFull,
       [] { throw CF::InvalidFileName(CF::CF_EINVAL, "bad"); },
       kInvalidFileName,
       {"InvalidFileName bad"},
       {}},
      {"declared without data",
       kFull,
       [] { throw CF::FileException(CF::CF_EIO, "io"); },
       kFileException,
       {"FileException."},
       {}},
      {"undeclared user exception",
       kFull,
       [] { throw CF::InvalidProfile(); },
       kCoreUserException,
       {"Caught CORBA UserException: IDL:CF/InvalidProfile:1.0."},
       {}},
      {"OBJECT_NOT_EXIST with a row",
       kFull,
       [] { throw CORBA::OBJECT_NOT_EXIST(); },
       kObjectNotExist,
       {"---------------------< START: CORBA SystemException >-------------------",
        "Caught CORBA SystemException =  (OBJECT_NOT_EXIST)"},
       {"Object gone."}},
      {"TRANSIENT with a row",
       kFull,
       [] { throw CORBA::TRANSIENT(); },
       kTransient,
       {"---------------------< START: CORBA SystemException >-------------------",
        "Caught CORBA SystemException =  (TRANSIENT) "},
       {}},
      {"OBJECT_NOT_EXIST without a row",
       kPlain,
       [] { throw CORBA::OBJECT_NOT_EXIST(); },
       kCoreSystemException,
       {"---------------------< START: CORBA SystemException >-------------------",
        "Caught CORBA SystemException =  (OBJECT_NOT_EXIST)"},
       {}},
      {"TRANSIENT without a row",
       kPlain,
       [] { throw CORBA::TRANSIENT(); },
       kCoreSystemException,
       {"---------------------< START: CORBA SystemException >-------------------"},
       {}},
      {"another system exception",
       kFull,
       [] { throw CORBA::COMM_FAILURE(); },
       kCoreSystemException,
       {"---------------------< START: CORBA SystemException >-------------------",
        "Caught CORBA SystemException =  (COMM_FAILURE)", "Communication failure."},
       {}},
      {"another CORBA exception",
       kFull,
       [] { throw OddException(); },
       kCoreCorbaException,
       {"Caught CORBA exception: IDL:test/Odd:1.0."},
       {}},
      {"a standard exception",
       kFull,
       [] { throw std::runtime_error("broken"); },
       kCoreStdException,
       {"Unknown exception caught broken."},
       {}},
      {"anything else",
       kFull,
       [] { throw 7; },
       kCoreUnknownException,
       {"Unknown exception caught."},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new wrapper for each case, since the family changes from row to row and no state should
    // pass between them.
    WrappedObject<CF::FileSystem> object = ready(c.family);
    CResultsString results;
    // The callable returns nothing, so the code can come only from the exception it throws.
    const uint32_t code = object.call(results).run([&] { c.raise(); }, {rows[0], rows[1]});
    EXPECT_EQ(code, c.code);
    const auto lines = capture.take().lines;
    const auto inf = textsAt(lines, CLogMsg::INF);
    // Must stop the test when lines are missing: the range built next would otherwise reach past
    // the end of the vector.
    ASSERT_GE(inf.size(), c.firstLines.size());
    EXPECT_EQ(std::vector<std::string>(inf.begin(), inf.begin() + c.firstLines.size()),
              c.firstLines);
    EXPECT_EQ(textsAt(lines, CLogMsg::DBG), c.dbgLines);
  }
  // Only the row that copies data wrote it.
  EXPECT_EQ(errorNumber, CF::CF_EINVAL);
  // Both values date from the first case and have survived the ten after it, among them the
  // FileException, which carried CF_EIO and "io".
  EXPECT_EQ(message, "bad");
}

// A wrapper that was never initialised must run neither the callable nor the trace function. The
// family's line and code are the default answer; a call may give a line of its own, and a code as
// well.
TEST_F(RemoteCallTest, NotInitialisedAnswersWithoutCalling) {
  // Shared by each callable below, the trace function included, so a single zero at the end covers
  // them all.
  int calls = 0;
  WrappedObject<CF::FileSystem> full(kFull);
  CResultsString results;
  EXPECT_EQ(full.call(results).trace("never\n").run([&] { ++calls; }), kNotInitialized);
  EXPECT_EQ(full.call(results)
                .notInitialized({CLogMsg::INF, "Not ready\n"})
                .trace([&](CResultsString&) { ++calls; })
                .run([&] { ++calls; }),
            kNotInitialized);
  // An operation that answers with a code of its own.
  EXPECT_EQ(full.call(results).notInitialized({CLogMsg::INF, "No object\n"}, kNilObject).run([&] {
    // Has to return nothing for the answer to be the wrapper's: the code expected here is the one
    // handed to notInitialized, in place of the family's.
    ++calls;
  }),
            kNilObject);
  // The plain family has a null text for this case, so it gives the code alone and adds nothing to
  // the lines expected below.
  WrappedObject<CF::FileSystem> plain(kPlain);
  EXPECT_EQ(plain.call(results).run([&] { ++calls; }), kNotInitialized);
  EXPECT_EQ(calls, 0);
  // The order follows the calls: the family's line, then the two given by the calls. The text
  // "never" is absent because no trace is written when the call is refused.
  const std::vector<Line> expected = {{CLogMsg::DBG, "TestInterface has not been initialized."},
                                      {CLogMsg::INF, "Not ready"},
                                      {CLogMsg::INF, "No object"}};
  EXPECT_EQ(capture.lines(), expected);
}

TEST_F(RemoteCallTest, TraceComesFirstAndOutParametersFollowTheFamily) {
  // The two families differ in both points under test: kFull traces at DBG and resets the
  // out-parameters, kPlain traces at FSD and keeps them.
  for (const WrapperFamily* family : {&kFull, &kPlain}) {
    WrappedObject<CF::FileSystem> object = ready(*family);
    // Neither value is the one a reset leaves, so resetting and keeping give different results.
    CF::ErrorNumberType errorNumber = CF::CF_EPERM;
    std::string message = "earlier";
    const ExceptionOuts outs(errorNumber, message);
    CResultsString results;
    const uint32_t code = object.call(results).trace("Calling it.\n").outs(outs).run([&] {
      results << "answered\n";
      // A callable may also return a code. It comes back as the result of run without any
      // exception, so none of the exception handling adds a line here.
      return kFileException;
    });
    EXPECT_EQ(code, kFileException);
    // The second line is written by the callable with no level of its own. It comes out at the
    // family's trace level, so the trace must have set that level before the callable ran.
    const std::vector<Line> expected = {{family->traceLevel, "Calling it."},
                                        {family->traceLevel, "answered"}};
    EXPECT_EQ(capture.take().lines, expected);
    // The call succeeded without an exception, so the reset is not tied to a failure: it clears
    // earlier values on any call given these outs, and a caller who wants to keep them needs a
    // family that keeps.
    if (family == &kFull) {
      EXPECT_EQ(errorNumber, CF::CF_NOTSET);
      EXPECT_EQ(message, "");
    } else {
      EXPECT_EQ(errorNumber, CF::CF_EPERM);
      EXPECT_EQ(message, "earlier");
    }
  }
}

// One wrapper goes through the steps in turn, and each step relies on the state the one before it
// left. Moving a step changes which lines the next one writes.
TEST_F(RemoteCallTest, InitialisationNilReinitialisationAndParts) {
  WrappedObject<CF::FileSystem> object(kFull);
  CResultsString results;
  CF::FileSystem_var fileSystem = someFileSystem();

  // Nothing was held before, so the overwriting line is missing and only the two lines for a nil
  // object appear.
  EXPECT_EQ(object.initialize(CF::FileSystem::_nil(), results), kNilObject);
  EXPECT_FALSE(object.initialized());
  EXPECT_EQ(capture.take().lines, (std::vector<Line>{{CLogMsg::INF, "A nil object was passed."},
                                                     {CLogMsg::INF, "Internal Test Error"}}));

  EXPECT_EQ(object.initialize(fileSystem.in(), results), 0u);
  EXPECT_TRUE(object.initialized());
  // Compares the references themselves, so it works although nobody serves the object.
  EXPECT_TRUE(object.in()->_is_equivalent(fileSystem.in()));
  // Taking the lines also empties the capture, so the next comparison starts from nothing.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, "TestInterface initialized successfully."}}));

  // A failing part: its code unchanged, the wrapper left not initialised, parts after it untried.
  int laterParts = 0;
  // Parts run in the order listed, and the first code that is not zero ends the initialisation.
  // Here 0x7D0009 comes back as it is, and the part's failure line goes out as INF.
  EXPECT_EQ(object.initialize(
                fileSystem.in(), results,
                {{"Failed because the part failed.\n", [](CResultsString&) { return kPartFailed; }},
                 {"never\n",
                  [&](CResultsString&) {
                    ++laterParts;
                    return 0u;
                  }}}),
            kPartFailed);
  EXPECT_FALSE(object.initialized());
  EXPECT_EQ(laterParts, 0);
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{{CLogMsg::DBG, "Overwriting previous instance of the TestInterface."},
                         {CLogMsg::INF, "Failed because the part failed."}}));

  // Re-initialised with nil: the line, then not initialised.
  EXPECT_EQ(object.initialize(fileSystem.in(), results), 0u);
  // The initialisation just made is only the starting point; its lines are dropped so that those
  // of the nil attempt stand alone.
  capture.clear();
  EXPECT_EQ(object.initialize(CF::FileSystem::_nil(), results), kNilObject);
  EXPECT_FALSE(object.initialized());
  // Only the DBG lines are compared: the attempt also writes the two INF lines for a nil object,
  // already checked above.
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG),
            std::vector<std::string>{"Overwriting previous instance of the TestInterface."});

  // uninitialize keeps the reference but answers not-initialised.
  EXPECT_EQ(object.initialize(fileSystem.in(), results), 0u);
  object.uninitialize(results);
  EXPECT_FALSE(object.initialized());
  // A reference that is not nil therefore does not mean the wrapper is ready. Code that needs to
  // know must ask initialized().
  EXPECT_FALSE(CORBA::is_nil(object.in()));
  EXPECT_EQ(object.call(results).run([] {}), kNotInitialized);
}

TEST_F(RemoteCallTest, AFamilyMayKeepItsFlagOrTakeTheReferenceBeforeItsParts) {
  CResultsString results;
  CF::FileSystem_var first = someFileSystem();
  // A different port and object key, so that _is_equivalent can tell which of the two references
  // the wrapper holds.
  CORBA::Object_var other =
      LoopbackOrb::instance().orb()->string_to_object("corbaloc:iiop:127.0.0.1:2/other");
  CF::FileSystem_var second = CF::FileSystem::_unchecked_narrow(other);

  // Keeping the flag: a nil object changes nothing, a good one is taken without a line.
  WrapperFamily keeps = kFull;
  // Changes a local copy, so kFull stays as the other tests expect it. The copy is declared before
  // its wrapper and is therefore destroyed after it.
  keeps.reinitialization = Reinitialization::keepsFlag;
  WrappedObject<CF::FileSystem> kept(keeps);
  EXPECT_EQ(kept.initialize(first.in(), results), 0u);
  EXPECT_EQ(kept.initialize(CF::FileSystem::_nil(), results), kNilObject);
  EXPECT_TRUE(kept.initialized());
  EXPECT_TRUE(kept.in()->_is_equivalent(first.in()));
  EXPECT_EQ(kept.initialize(second.in(), results), 0u);
  EXPECT_TRUE(kept.in()->_is_equivalent(second.in()));
  // Two success lines for three attempts: the nil one writes no DBG line, and the change from
  // first to second passes without the overwriting line.
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG),
            (std::vector<std::string>{"TestInterface initialized successfully.",
                                      "TestInterface initialized successfully."}));

  // The reference taken before the parts: a failing part leaves it held, the wrapper not
  // initialised, and a part without a failure line writes nothing of this wrapper.
  WrapperFamily early = kFull;
  early.holdReference = HoldReference::beforeParts;
  WrappedObject<CF::FileSystem> held(early);
  EXPECT_EQ(held.initialize(first.in(), results), 0u);
  capture.clear();
  // Contrast with the default, where a wrapper takes its reference in the usual order: here the
  // second reference is already in place when the part fails, yet calls are refused because the
  // flag is not set.
  EXPECT_EQ(held.initialize(second.in(), results,
                            {{nullptr, [](CResultsString&) { return kPartFailed; }}}),
            kPartFailed);
  EXPECT_FALSE(held.initialized());
  EXPECT_TRUE(held.in()->_is_equivalent(second.in()));
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{{CLogMsg::DBG, "Overwriting previous instance of the TestInterface."}}));
}

TEST_F(RemoteCallTest, AFamilyThatRegistersOnSuccessStaysUnknownUntilThen) {
  // A family no other test of this program uses.
  static constexpr uint32_t kLateCode = 0x7F0001;
  // Static, so that the rows outlive the body of this test, as the lookup of a code is open to the
  // whole program.
  static constexpr StatusRow kLateRows[] = {{kLateCode, "Registered late."}};
  static const StatusFamily kLateCodes(kLateRows);
  // Filled in by position, so the values must follow the order of the fields. The two nil lines
  // are listed one by one because an array member cannot be initialised from another array.
  const WrapperFamily late = {kLateCodes,         RegisterFamily::onSuccess,
                              kPlain.overwriting, {kPlain.nilObject[0], kPlain.nilObject[1]},
                              kNilObject,         kPlain.initialized,
                              kNotInitialized,    kPlain.notInitialized,
                              CLogMsg::DBG,       {0, nullptr},
                              {0, nullptr},       OutParameters::keep};
  WrappedObject<CF::FileSystem> object(late);
  CResultsString results;
  EXPECT_EQ(object.initialize(CF::FileSystem::_nil(), results), kNilObject);
  // A refused nil object does not register the family, so the lookup falls back to the number in
  // decimal: 0x7F0001 is 127 * 65536 + 1 = 8323073.
  EXPECT_EQ(getStatusString(kLateCode), "Invalid Error Number: 8323073");
  CF::FileSystem_var fileSystem = someFileSystem();
  EXPECT_EQ(object.initialize(fileSystem.in(), results), 0u);
  // The same lookup now finds the row, and only the successful initialisation lies between the
  // two.
  EXPECT_EQ(getStatusString(kLateCode), "Registered late.");
}

}  // namespace
