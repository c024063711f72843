#include "platform/host_locale.h"

#include <langinfo.h>

#include <clocale>

namespace orvex::platform {

namespace {

std::string ReadLocaleCodeset() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string kept = current ? current : "C";
  std::setlocale(LC_CTYPE, "");
  std::string codeset = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, kept.c_str());
  return codeset;
}

}  // namespace

// The screen, the input and the messages all ask; the environment that it is read from stays.
const std::string& LocaleCodeset() {
  static const std::string codeset = ReadLocaleCodeset();
  return codeset;
}

bool IsUtf8(std::string_view codeset) {
  return codeset == "UTF-8" || codeset == "utf-8" || codeset == "UTF8" || codeset == "utf8";
}

}  // namespace orvex::platform
