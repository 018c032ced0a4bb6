// Values of look-alike types must stay apart in an any: the tests and the radio decide by type
// code.
#include "Kivo.hh"
#include "KivoFileSystem.hh"
#include "LoadAndExecute.hh"
#include "PseudoWaveform.hh"
#include "PsuedoOperationMode.hh"
#include "StandardEvent.hh"

#include <gtest/gtest.h>

namespace {

// The two events share their members, so one filling serves both.
template <class Event>
Event serviceEvent() {
  Event event;
  event.producerId = "DCE:producer";
  event.sourceId = "DCE:source";
  event.sourceName = "KivoDevice";
  // Both events take their category from the same enum, which is what lets one template fill
  // either.
  event.sourceCategory = StandardEvent::SERVICE;
  return event;
}

// The two sequences have the same name and like members, but each module gives its type an
// identity of its own. The refusal is checked in both directions.
TEST(AnyTypeCheckTest, ReqReportSeqOfOneModuleIsNotTheOthers) {
  LoadAndExecute::ReqReportSeq laeReports;
  // A CORBA sequence doesn't grow when indexed, so the length is set before the elements.
  laeReports.length(2);
  laeReports[0].req = "OE0446";
  laeReports[0].state = LoadAndExecute::PASSED_REQ;
  laeReports[1].req = "OE0190-C028";
  laeReports[1].state = LoadAndExecute::FAILED_REQ;
  CORBA::Any laeAny;
  laeAny <<= laeReports;

  // The wrong type is tried first, so the extraction below also shows that a refusal leaves the
  // value intact.
  const PseudoWaveform::ReqReportSeq* wrongWaveform = nullptr;
  EXPECT_FALSE(laeAny >>= wrongWaveform);

  // The pointer leads into storage the any owns: it is good while the any lives unchanged, and
  // must not be deleted.
  const LoadAndExecute::ReqReportSeq* back = nullptr;
  ASSERT_TRUE(laeAny >>= back);
  ASSERT_EQ(2u, back->length());
  EXPECT_STREQ("OE0190-C028", (*back)[1].req.in());
  EXPECT_EQ(LoadAndExecute::FAILED_REQ, (*back)[1].state);

  PseudoWaveform::ReqReportSeq waveformReports;
  waveformReports.length(1);
  waveformReports[0].req = "OE0446";
  waveformReports[0].state = PseudoWaveform::UNTESTED_REQ;
  CORBA::Any waveformAny;
  waveformAny <<= waveformReports;
  const LoadAndExecute::ReqReportSeq* wrongLae = nullptr;
  EXPECT_FALSE(waveformAny >>= wrongLae);
}

TEST(AnyTypeCheckTest, EmptyReqReportSeqTravels) {
  CORBA::Any any;
  // The any copies the temporary, which is gone after this line. A sequence of length 0 must still
  // come back as a sequence, not as a failed extraction.
  any <<= PseudoWaveform::ReqReportSeq();
  const PseudoWaveform::ReqReportSeq* back = nullptr;
  ASSERT_TRUE(any >>= back);
  EXPECT_EQ(0u, back->length());
}

TEST(AnyTypeCheckTest, OperationModesAreNotPlainNumbers) {
  CORBA::Any fsMode;
  fsMode <<= KivoFileSystem::FS_INSTALL_APP_MODE;
  CORBA::ULong number = 0;
  // An enum and an unsigned long both travel as four bytes, so only the type code can tell them
  // apart.
  EXPECT_FALSE(fsMode >>= number);
  // Starts at another mode, so the comparison below shows that the extraction wrote it.
  KivoFileSystem::EFSOperationMode mode = KivoFileSystem::FS_NORMAL_MODE;
  ASSERT_TRUE(fsMode >>= mode);
  EXPECT_EQ(KivoFileSystem::FS_INSTALL_APP_MODE, mode);
  // type() hands out a reference of its own, which the _var releases.
  CORBA::TypeCode_var type = fsMode.type();
  EXPECT_STREQ("IDL:KivoFileSystem/EFSOperationMode:1.0", type->id());

  CORBA::Any plain;
  // The cast chooses the unsigned long insertion; a bare 2 is an int and would go in as another
  // type.
  plain <<= static_cast<CORBA::ULong>(2);
  EXPECT_FALSE(plain >>= mode);

  CORBA::Any pseudoMode;
  pseudoMode <<= PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE;
  // Two enums are kept apart as well, not just an enum and a number.
  EXPECT_FALSE(pseudoMode >>= mode);
  PsuedoOperationMode::EPseudoOperationMode readBack = PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  ASSERT_TRUE(pseudoMode >>= readBack);
  // CORBA enums count from 0, so 8 holds only while the shutdown mode is the ninth member.
  EXPECT_EQ(8, static_cast<int>(readBack));
}

// Checks that all four members survive the trip through an any, then that the look-alike event is
// refused.
TEST(AnyTypeCheckTest, KivoTestEventKeepsItsMembersAndRejectsTheDomainEvent) {
  CORBA::Any any;
  any <<= serviceEvent<Kivo::KivoTestEvent>();
  const Kivo::KivoTestEvent* back = nullptr;
  ASSERT_TRUE(any >>= back);
  EXPECT_STREQ("DCE:producer", back->producerId.in());
  EXPECT_STREQ("DCE:source", back->sourceId.in());
  EXPECT_STREQ("KivoDevice", back->sourceName.in());
  EXPECT_EQ(StandardEvent::SERVICE, back->sourceCategory);

  // Same members in the same order, yet another event: the consumer must not mistake one for the
  // other.
  CORBA::Any removedAny;
  // Filled with the very same values, so the refusal can rest only on the type.
  removedAny <<= serviceEvent<StandardEvent::DomainManagementObjectRemovedEventType>();
  const Kivo::KivoTestEvent* wrong = nullptr;
  EXPECT_FALSE(removedAny >>= wrong);
}

}  // namespace
