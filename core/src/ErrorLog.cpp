/*
 * Forwards a source name and a text to the shared error logger.
 */
#include "Core.h"

void errLogWrite(const std::string& source, const std::string& text) {
  CErrLogger::instance()->write(source, text);
}
