/* Numbers the commands that link menu items to HelloProc. */
enum { IDM_GREET = 1, IDM_EXIT };
