#include "platform/signals.h"

#include <csignal>

#include "core/run_error.h"

namespace tintwell {
namespace {

// The one place with process-wide state: a signal handler can reach nothing else.
volatile std::sig_atomic_t terminationSignal = 0;

constexpr int terminatingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[3];

extern "C" void noteTermination(int signalNumber) {
  terminationSignal = signalNumber;
}

}  // namespace

SignalWatch::SignalWatch() {
  struct sigaction action {};
  action.sa_handler = noteTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a sleep or a blocked write returns at once
  for (int i = 0; i < 3; ++i) sigaction(terminatingSignals[i], &action, &previousActions[i]);
}

SignalWatch::~SignalWatch() {
  for (int i = 0; i < 3; ++i) sigaction(terminatingSignals[i], &previousActions[i], nullptr);
}

int SignalWatch::pendingTermination() {
  return terminationSignal;
}

void SignalWatch::throwIfTerminated() {
  if (int signalNumber = terminationSignal) throw ProgramInterrupted{signalNumber};
}

}  // namespace tintwell
