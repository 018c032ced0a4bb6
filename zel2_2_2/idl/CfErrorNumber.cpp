/*
 * Turns a host errno into the exceptions a CORBA client understands. A switch pairs host constants
 * with CF constants by name, so the result does not depend on the two sides using equal numbers.
 * The two exception makers pass the errno through that switch and add the host's text for the same
 * value. They return the exception rather than raise it, so the caller writes the throw.
 */
#include "CfErrorNumber.h"

#include <cerrno>
#include <cstring>

// The host constants are distinct case labels. On Linux EWOULDBLOCK has the value of EAGAIN, so it
// already comes out as CF_EAGAIN and a case of its own would not compile.
CF::ErrorNumberType cfErrorNumber(int hostErrno) {
  switch (hostErrno) {
    case E2BIG:
      return CF::CF_E2BIG;
    case EACCES:
      return CF::CF_EACCES;
    case EAGAIN:
      return CF::CF_EAGAIN;
    case EBADF:
      return CF::CF_EBADF;
    case EBADMSG:
      return CF::CF_EBADMSG;
    case EBUSY:
      return CF::CF_EBUSY;
    case ECANCELED:
      return CF::CF_ECANCELED;
    case ECHILD:
      return CF::CF_ECHILD;
    case EDEADLK:
      return CF::CF_EDEADLK;
    case EDOM:
      return CF::CF_EDOM;
    case EEXIST:
      return CF::CF_EEXIST;
    case EFAULT:
      return CF::CF_EFAULT;
    case EFBIG:
      return CF::CF_EFBIG;
    case EINPROGRESS:
      return CF::CF_EINPROGRESS;
    case EINTR:
      return CF::CF_EINTR;
    case EINVAL:
      return CF::CF_EINVAL;
    case EIO:
      return CF::CF_EIO;
    case EISDIR:
      return CF::CF_EISDIR;
    case EMFILE:
      return CF::CF_EMFILE;
    case EMLINK:
      return CF::CF_EMLINK;
    case EMSGSIZE:
      return CF::CF_EMSGSIZE;
    case ENAMETOOLONG:
      return CF::CF_ENAMETOOLONG;
    case ENFILE:
      return CF::CF_ENFILE;
    case ENODEV:
      return CF::CF_ENODEV;
    case ENOENT:
      return CF::CF_ENOENT;
    case ENOEXEC:
      return CF::CF_ENOEXEC;
    case ENOLCK:
      return CF::CF_ENOLCK;
    case ENOMEM:
      return CF::CF_ENOMEM;
    case ENOSPC:
      return CF::CF_ENOSPC;
    case ENOSYS:
      return CF::CF_ENOSYS;
    case ENOTDIR:
      return CF::CF_ENOTDIR;
    case ENOTEMPTY:
      return CF::CF_ENOTEMPTY;
    case ENOTTY:
      return CF::CF_ENOTTY;
    case ENXIO:
      return CF::CF_ENXIO;
    case EPERM:
      return CF::CF_EPERM;
    case EPIPE:
      return CF::CF_EPIPE;
    case ERANGE:
      return CF::CF_ERANGE;
    case EROFS:
      return CF::CF_EROFS;
    case ESPIPE:
      return CF::CF_ESPIPE;
    case ESRCH:
      return CF::CF_ESRCH;
    case ETIMEDOUT:
      return CF::CF_ETIMEDOUT;
    case EXDEV:
      return CF::CF_EXDEV;
    // A host error without a case, such as ELOOP, ends here. Its number is lost, but the
    // exceptions below still carry its strerror text.
    default:
      return CF::CF_NOTSET;
  }
}

// Pass a saved errno when other calls lie between the failure and this one, since they may change
// it. ENOENT gives CF_ENOENT with the host's text for ENOENT.
CF::FileException hostFileException(int hostErrno) {
  return CF::FileException(cfErrorNumber(hostErrno), std::strerror(hostErrno));
}

CF::File::IOException hostIOException(int hostErrno) {
  return CF::File::IOException(cfErrorNumber(hostErrno), std::strerror(hostErrno));
}
