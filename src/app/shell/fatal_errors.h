#pragma once
// The fatal-error handler as the process holds it. std::terminate takes a
// bare function, which cannot be handed the designer, so the handler is
// installed here, at the top, where the program's one document is known;
// what it does with that document is the label room's (fatalErrorHandler).

namespace qb::app {

// Installs fatalErrorHandler, over the program's document, for exceptions
// that reach the event loop and for std::terminate. In print mode nothing is
// asked: the partial files being written are removed, memory that ran out
// ends the run as a failed job (exit code 2, the reason on standard error),
// any other fault as the programming error it is, told without a question.
void installFatalErrorHandler();

// Says on standard error that the job ran out of memory and printed nothing.
void reportJobOutOfMemory();

}  // namespace qb::app
