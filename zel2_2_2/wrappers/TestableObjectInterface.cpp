/*
 * Runs a built-in test on a wrapped CF::TestableObject and turns the outcome into a status code,
 * writing the values and the errors to the results. The reference and the checks around a call
 * belong to testableObject_, which takes its codes and texts from kFamily. initializeInterface has
 * to succeed before runTest can reach the component. The short runTest goes through the long one,
 * so both share one mapping of exceptions to codes.
 */
#include "wrappers/TestableObjectInterface.h"

#include "wrappers/TestableObjectStatusTable.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = TestableObjectStatusTable;

// The initialisers are matched to the members of WrapperFamily by position, so an entry added or
// moved here must follow the order of that struct.
const WrapperFamily kFamily = {
    TestableObjectStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the TestableObject interface.\n"},
    {{CLogMsg::INF, "A nil CORBA object was passed to the TestableObject initializeInterface.\n"},
     {CLogMsg::INF, nullptr}},
    Codes::kNullParameter,
    {CLogMsg::DBG, "TestableObject was initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::INF, "Testable Object Interface has not been initialized\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

}  // namespace

TestableObjectInterface::TestableObjectInterface() : testableObject_(kFamily) {
  TestableObjectStatusTable::family.registerRows();
}

uint32_t TestableObjectInterface::initializeInterface(CF::TestableObject_var testableObject,
                                                      CResultsString& results) {
  // in() only lends the pointer: the _var parameter still owns its reference and releases it when
  // the call ends.
  return testableObject_.initialize(testableObject.in(), results);
}

void TestableObjectInterface::uninitialize(CResultsString results) {
  testableObject_.uninitialize(results);
}

CF::TestableObject_ptr TestableObjectInterface::getTestableObject() const {
  return testableObject_.duplicate();
}

uint32_t TestableObjectInterface::runTest(CORBA::ULong testId, CF::Properties& testValues,
                                          CResultsString& results) {
  // Takes the refused properties for a caller who did not ask for them; they still reach the
  // results as text, written by the handler in the long form.
  CF::Properties invalidProperties;
  return runTest(testId, testValues, invalidProperties, results);
}

uint32_t TestableObjectInterface::runTest(CORBA::ULong testId, CF::Properties& testValues,
                                          CF::Properties& invalidProperties,
                                          CResultsString& results) {
  return testableObject_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling runTest with: \n"
              << "testid: " << testId << "\n"
              << "testValues: " << testValues;
      })
      .run(
          [&] {
            // A servant in this process works on the very sequence it is handed: the caller's
            // values must survive an exception raised after the servant wrote into it.
            CF::Properties answer(testValues);
            testableObject_->runTest(testId, answer);
            testValues = answer;
            results << "testValues after calling runTest\n" << testValues;
          },
          {on<CF::TestableObject::UnknownTest>(
               Codes::kUnknownTest,
               [](const CF::TestableObject::UnknownTest& error, CResultsString& r) {
                 r << "runTest operation raised UnknownTest exception.\n"
                   << "UnknownTest exception ID: " << error._rep_id() << ".\n";
               }),
           on<CF::UnknownProperties>(
               Codes::kUnknownProperties,
               [&](const CF::UnknownProperties& error, CResultsString& r) {
                 // The exception object lives only as long as its handler, so the list is copied
                 // out. The other outcomes do not write to invalidProperties, and the caller finds
                 // there what was passed in.
                 invalidProperties = error.invalidProperties;
                 r << "runTest operation raised UnknownProperties exception.\n"
                   << "UnknownProperties exception ID: " << error._rep_id() << ".\n"
                   << "There are " << invalidProperties.length() << " unknown properties.\n"
                   << CLogMsg::DBG << invalidProperties;
               })});
}
