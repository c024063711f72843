/*
 * Has the host's localedef build the locale inside the folder and answers either the environment
 * that selects it or the reason for the failure, with the other field left empty.
 */
#include "tests/support/made_locale.h"

#include "tests/support/process.h"

namespace orvex::test {

MadeLocale MakeLocale(const TemporaryDrive& folder, const std::string& charmap) {
  const std::string name = "C." + charmap;
  Process localedef({"localedef", "-i", "C", "-f", charmap, folder.Path(name)});
  if (localedef.WaitForExit() != 0) {
    return {.failure = "localedef cannot make a locale of " + charmap + ": " + localedef.Output()};
  }
  return {.environment = {"LOCPATH=" + folder.Path().string(), "LC_ALL=" + name}};
}

}  // namespace orvex::test
