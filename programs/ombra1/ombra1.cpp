// Ombra1: the smallest program. Its system menu has one item more, which opens an about box.
#include "common/ombra.h"

const char* const kProgramName = "Ombra1";

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* /*commandLine*/, int show) {
  if (!previousInstance && !RegisterMainClass(instance)) return 0;
  return RunMainWindow(instance, show);
}
