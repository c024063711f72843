// What a user does with Scrivlet, for its tests to share.
#pragma once

#include <string>
#include <string_view>

#include "tests/programs/program.h"

namespace orvex::test {

class Scrivlet : public ProgramTest {
 protected:
  void RunOn(const std::string& name, std::string_view contents) {
    drive.Write(name, contents);
    program.Run({name});
  }

  // Replaces the name in the file dialog that has just opened, and presses Enter.
  void EnterName(const std::string& name) { program.Type(name + '\r'); }

  void Open(const std::string& name) {
    program.Choose('f', 'o');
    EnterName(name);
  }

  void SaveAs(const std::string& name) {
    program.Choose('f', 'a');
    EnterName(name);
  }

  void Save() { program.Choose('f', 's'); }
  void Exit() { program.Choose('f', 'x'); }
};

}  // namespace orvex::test
