// Scrivlet's commands and controls.
#pragma once

enum CommandId {
  IDM_NEW = 1,
  IDM_OPEN,
  IDM_SAVE,
  IDM_SAVEAS,
  IDM_PRINT,
  IDM_EXIT,
  IDM_ABOUT,
  IDM_UNDO,
  IDM_CUT,
  IDM_COPY,
  IDM_PASTE,
  IDM_CLEAR,
  IDM_SELECTALL,
};

enum ControlId {
  ID_EDIT = 1,
  // Clear of IDOK, 1, and IDCANCEL, 2, which the same dialogs use for their buttons.
  IDD_FILENAME = 16,
  IDD_FILEPATH,
  IDD_FILELIST,
};
