// The controls of Tintrol's dialog.
#pragma once

enum ControlId {
  IDD_REDBAR = 10,
  IDD_GREENBAR,
  IDD_BLUEBAR,
  IDD_REDVALUE,
  IDD_GREENVALUE,
  IDD_BLUEVALUE,
};
