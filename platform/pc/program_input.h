// The input side of the machine, as the program above it reaches it: interrupt 9 and the keyboard
// BIOS (16h), the mouse driver (33h), the turns that waiting gives the machine (Idle), and the two
// calls below, with which the program paces the mouse and the keyboard. Together they keep keys
// and mouse reports in the order in which the user made them:
//
// - One line. Keys and mouse reports wait in one line, in the order in which they came. An event
//   leaves it only when the program polls its device, and a poll finds nothing while the other
//   device's event is first; so nothing is lost however fast input comes, and nothing overtakes.
//   A program waits for one device alone, as a push button does until its release, by polling it
//   and not the other before it sleeps (Idle): from then on it reaches past the other's events,
//   which keep their order for later, until it polls the other again. A loop that waits for both
//   polls both before each sleep, and a poll made between them never reaches past.
// - One key at a time. A poll of the keyboard plays the user's keys through interrupt 9, as make
//   and break codes, until one gives the program something to notice, and none while the BIOS
//   holds a key unread.
// - The shift state is lent. A stroke or a mouse report puts its own modifiers in the shift flags,
//   where they stay until the program comes back for the next event; so it sees each event with the
//   shift state it came with. While a mouse button is held, a poll that finds no key leaves the
//   report's modifiers in place.
// - The mouse catches up one change at a time. Its state changes only in StepMouse, a move before
//   the buttons, and a report stays in the line until the mouse has caught up with it, which keeps
//   the keys behind it waiting. A press at a new place so arrives as a move, then the press.
//   Reading the state, to hide the pointer or to ask where it is, consumes nothing.
// - A double click comes whole. The release that completes one is reported first and the double
//   click on the next poll of the mouse; HoldKeysForOnePoll keeps the keyboard's poll in between
//   from playing a key that came after the release.
#pragma once

namespace orvex::pc {

// Lets the mouse make the next change that is due: a move, or one button going down or up.
void StepMouse();

// The next poll of the keyboard finds no new key, so that a program can report something else
// first.
void HoldKeysForOnePoll();

}  // namespace orvex::pc
