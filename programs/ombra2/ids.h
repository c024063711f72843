// The controls of Ombra2's about box.
#pragma once

enum ControlId {
  IDD_BLACK = 10,
  IDD_BLUE,
  IDD_GREEN,
  IDD_CYAN,
  IDD_RED,
  IDD_MAGENTA,
  IDD_YELLOW,
  IDD_WHITE,
  IDD_RECTANGLE = 20,
  IDD_ELLIPSE,
  IDD_SAMPLE = 30,
};
