// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace tintwell {

// What the program waits for: a descriptor to be ready for `events` (none when `fd`
// is negative), a deadline on the steady clock (CLOCK_MONOTONIC), and the signals
// it watches, a resize or a resume among them when `redraw` is asked for. Once the
// run is ending on a terminating signal, a wait with `afterTermination` still waits
// (for the last of an output, until its deadline).
struct WaitFor {
  int fd = -1;
  short events = 0;
  double deadline = INFINITY;
  bool redraw = false;
  bool afterTermination = false;
};

enum class Woken { ready, deadline, signal };

// Seconds on the steady clock that the deadlines are given on.
double steadySeconds();

// The program's one way to wait, for its sleeps, reads and writes. The watched
// signals are held back from just before their flags are looked at until the wait
// itself lets them in, so a signal that comes at any moment is either seen by that
// look, which ends the wait before it starts, or ends the wait at once: none is
// noticed late. `signal` once a terminating signal has arrived (or, with `redraw`,
// a resize or resume is waiting to be drawn) or another signal cut the wait; the
// caller looks at the flags.
Woken waitFor(const WaitFor& what);

}  // namespace tintwell
