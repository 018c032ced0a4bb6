// A verdict's basis in the form the harness and the sweep read back: the calls it rests on, or why
// it rests on none.
#include "VerdictBasis.h"

#include <gtest/gtest.h>

namespace {

TEST(VerdictBasisTest, ItsTextReadsBackAsTheSameBasis) {
  VerdictBasis calls;
  calls.add(RadioCall{"CF::FileSystem", "remove", 1});
  calls.add(RadioCall{"CF::File", "_get_fileName", 12});
  // The three forms a basis can take: empty, resting on calls, and a reason for having none.
  const VerdictBasis cases[] = {VerdictBasis(), calls, VerdictBasis::onNoCall("a profile's DTD")};
  const char* const texts[] = {"", "CF::FileSystem remove #1; CF::File _get_fileName #12",
                               "no call: a profile's DTD"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i], cases[i].text());
    // Both fields are compared after the round trip, so a reason can't come back as a call or the
    // reverse.
    const VerdictBasis back = VerdictBasis::parse(cases[i].text());
    EXPECT_EQ(cases[i].calls, back.calls) << texts[i];
    EXPECT_EQ(cases[i].noCall, back.noCall) << texts[i];
  }
}

TEST(VerdictBasisTest, TextsThatNameNoCallWellReadAsNothing) {
  // In turn: no number, a # without digits, no interface, letters after the digits, and a
  // separator with no call behind it. The last shows that one good call doesn't save a text with a
  // bad end.
  for (const char* text : {"CF::FileSystem remove", "CF::FileSystem remove #", "remove #1",
                           "CF::FileSystem remove #1x", "CF::FileSystem remove #1;"}) {
    const VerdictBasis basis = VerdictBasis::parse(text);
    EXPECT_FALSE(basis.named()) << text;
  }
}

TEST(VerdictBasisTest, AddingKeepsEachCallOnceInOrderAndCallsOutweighNoCall) {
  // Starts with a reason and no calls, so the text expected below also shows that adding calls
  // drops the reason.
  VerdictBasis basis = VerdictBasis::onNoCall("computed");
  VerdictBasis more;
  more.add(RadioCall{"CF::Device", "_get_adminState", 2});
  more.add(RadioCall{"CF::Device", "_get_adminState", 1});
  basis.add(more);
  // The second add brings only calls already held and changes nothing. #2 stays ahead of #1,
  // because calls keep the order they were added in and aren't sorted by number.
  basis.add(more);
  EXPECT_EQ("CF::Device _get_adminState #2; CF::Device _get_adminState #1", basis.text());

  VerdictBasis none;
  // With no calls on either side, the added reason is taken over.
  none.add(VerdictBasis::onNoCall("computed"));
  EXPECT_EQ("no call: computed", none.text());
  none.add(more);
  EXPECT_TRUE(none.noCall.empty());
}

TEST(VerdictBasisTest, LeavingAnOperationOutKeepsTheOthersInOrder) {
  const VerdictBasis read = VerdictBasis::parse(
      "CF::FileManager open #1; CF::File read #1; CF::File close #1; CF::File read #2; "
      "CF::File close #2");
  // Both closes go, whatever their number, and the calls left aren't renumbered: the second read
  // is still #2.
  EXPECT_EQ("CF::FileManager open #1; CF::File read #1; CF::File read #2",
            read.without("close").text());
  // Only the operation named, not one it begins or ends.
  EXPECT_EQ(read.text(), read.without("clos").text());
}

TEST(VerdictBasisTest, LeavingOtherCallsOutTellsCallsOfOneOperationApart) {
  const VerdictBasis look = VerdictBasis::parse(
      "CosLwLog::Log get_record_id_from_time #1; CosLwLog::Log retrieve_records #1; "
      "CosLwLog::Log get_record_id_from_time #2");
  const VerdictBasis mark = VerdictBasis::parse("CosLwLog::Log get_record_id_from_time #1");
  // Given a basis instead of an operation name, the number counts too: #1 goes and #2 of the same
  // operation stays.
  EXPECT_EQ("CosLwLog::Log retrieve_records #1; CosLwLog::Log get_record_id_from_time #2",
            look.without(mark).text());
  // An empty basis matches no call, so nothing is left out.
  EXPECT_EQ(look.text(), look.without(VerdictBasis()).text());
}

}  // namespace
