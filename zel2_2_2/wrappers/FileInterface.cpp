/*
 * Runs the operations of one held CF::File and turns the exceptions they raise into status codes
 * with result lines. Each operation goes through file_.call, with a lambda for the remote call and
 * rows for the exceptions it expects. Where an exception carries an error number and a message,
 * the short overload passes scratch variables to the long one, which alone makes the call. Results
 * are assigned inside the lambda, after the remote call has returned, so a failed call leaves the
 * caller's size, position or name as it was.
 */
#include "wrappers/FileInterface.h"

#include "wrappers/FileStatusTable.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = FileStatusTable;

// Two entries differ in kind from those of the ExecutableDevice wrapper: a nil File has a single
// line, its second text being null, and OBJECT_NOT_EXIST and TRANSIENT have codes of their own,
// without a text.
const WrapperFamily kFamily = {
    FileStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the FileInterface.\n"},
    {{CLogMsg::DBG, "No File object was provided for initializeInterface().\n"},
     {CLogMsg::DBG, nullptr}},
    Codes::kInvalidParameters,
    {CLogMsg::DBG, "FileInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "FileInterface is not initialized.\n"},
    CLogMsg::DBG,
    {Codes::kObjectNotExist, nullptr},
    {Codes::kTransient, nullptr},
    OutParameters::keep,
};

// "<line>", "ErrorNumberType: <number>\n" and "Message is <msg>\n"; both copied out first.
template <class E>
ExceptionRow received(uint32_t code, const char* line, const ExceptionOuts& outs) {
  // The row is used after this function has returned, so line and outs are captured by value. outs
  // holds pointers, so the copy still reaches the caller's variables; line has to be a string that
  // lasts, such as the literals passed below.
  return on<E>(code, [line, outs](const E& raised, CResultsString& results) {
    *outs.errorNumber = raised.errorNumber;
    *outs.message = raised.msg.in();
    results << line << "ErrorNumberType: " << raised.errorNumber << "\n"
            << "Message is " << raised.msg.in() << "\n";
  });
}

// The row for write and read. close, sizeOf and setFilePointer use fileException instead, because
// the two exceptions are separate CF types with separate codes.
ExceptionRow ioException(const ExceptionOuts& outs) {
  return received<CF::File::IOException>(Codes::kIOException,
                                         "Received File IOException Exception\n", outs);
}

ExceptionRow fileException(const ExceptionOuts& outs) {
  return received<CF::FileException>(Codes::kFileException,
                                     "Received File FileException Exception\n", outs);
}

}  // namespace

FileInterface::FileInterface() : file_(kFamily) {}

uint32_t FileInterface::initializeInterface(CF::File_var file, CResultsString& results) {
  return file_.initialize(file.in(), results);
}

void FileInterface::uninitialize(CResultsString results) { file_.uninitialize(results); }

CF::File_ptr FileInterface::getFile() const { return file_.duplicate(); }

uint32_t FileInterface::write(const CF::OctetSequence& data, CResultsString& results) {
  // Receives the error number and message that this form does not return; the text of both still
  // reaches results through the row.
  ScratchOuts scratch;
  return write(data, scratch.errorNumber, scratch.message, results);
}

uint32_t FileInterface::write(const CF::OctetSequence& data, CF::ErrorNumberType& errorNumber,
                              std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // The trace gives the number of octets, not their content: a sequence of 512 octets is announced
  // as "Data length to write is 512".
  return file_.call(results)
      .trace("write: Data length to write is " + std::to_string(data.length()) + "\n")
      .run([&] { file_->write(data); }, {ioException(outs)});
}

uint32_t FileInterface::read(CF::OctetSequence_out data, CORBA::ULong length,
                             CResultsString& results) {
  ScratchOuts scratch;
  return read(data, length, scratch.errorNumber, scratch.message, results);
}

uint32_t FileInterface::read(CF::OctetSequence_out data, CORBA::ULong length,
                             CF::ErrorNumberType& errorNumber, std::string& message,
                             CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // data is an out parameter of variable length, so the sequence comes allocated from the call and
  // belongs to the caller afterwards.
  return file_.call(results).run([&] { file_->read(data, length); }, {ioException(outs)});
}

uint32_t FileInterface::close(CResultsString& results) {
  ScratchOuts scratch;
  return close(scratch.errorNumber, scratch.message, results);
}

uint32_t FileInterface::close(CF::ErrorNumberType& errorNumber, std::string& message,
                              CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // Only the remote file is closed. file_ keeps its reference, so later operations still reach the
  // object and report how it answers.
  return file_.call(results).run([&] { file_->close(); }, {fileException(outs)});
}

uint32_t FileInterface::sizeOf(CORBA::ULong& size, CResultsString& results) {
  ScratchOuts scratch;
  return sizeOf(size, scratch.errorNumber, scratch.message, results);
}

uint32_t FileInterface::sizeOf(CORBA::ULong& size, CF::ErrorNumberType& errorNumber,
                               std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // The assignment follows the remote call, so size changes only if sizeOf returns.
  return file_.call(results).run([&] { size = file_->sizeOf(); }, {fileException(outs)});
}

uint32_t FileInterface::setFilePointer(CORBA::ULong position, CResultsString& results) {
  ScratchOuts scratch;
  return setFilePointer(position, scratch.errorNumber, scratch.message, results);
}

uint32_t FileInterface::setFilePointer(CORBA::ULong position, CF::ErrorNumberType& errorNumber,
                                       std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // Two different failures are told apart here: a refused position gives kInvalidFilePointer and a
  // fixed line, whereas a FileException gives kFileException and also fills the error number and
  // message.
  return file_.call(results)
      .trace("setFilePointer: seekPosition is " + std::to_string(position) + "\n")
      .run([&] { file_->setFilePointer(position); },
           {on<CF::File::InvalidFilePointer>(Codes::kInvalidFilePointer,
                                             "Received File InvalidFilePointer Exception\n"),
            fileException(outs)});
}

uint32_t FileInterface::filePointer(CORBA::ULong& position, CResultsString& results) {
  // No exception rows are passed, as neither this read nor fileName has an error number or message
  // to hand back; hence neither has a longer form.
  return file_.call(results).trace("filePointer: \n").run([&] {
    position = file_->filePointer();
    results << "filePosition is " << position << "\n";
  });
}

uint32_t FileInterface::fileName(std::string& name, CResultsString& results) {
  return file_.call(results).trace("fileName: \n").run([&] {
    // The returned string is owned by the caller of the stub. String_var frees it when the lambda
    // ends, so it is copied into name first.
    CORBA::String_var value = file_->fileName();
    name = value.in();
    results << "fileName is " << name << "\n";
  });
}
