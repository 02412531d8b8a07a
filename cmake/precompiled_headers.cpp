// The source of the targets that compile the precompiled header sets
// (cmake/QuilbarPrecompiledHeaders.cmake); the sets themselves are the code.
