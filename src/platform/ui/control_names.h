#pragma once
// Declares the control names of one window from its QB_CONTROLS list: used
// inside the window's namespace for names, whose header lists each control
// as QB_CONTROL(name). Makes a constant `name` holding the name byte for
// byte (the control's objectName) for each, and kControlNames listing them
// in the list's order, which the tests check against the window the program
// builds. Code reaches a control by its constant, so that a misspelt name
// does not compile.

#define QB_CONTROL_CONSTANT(name) inline constexpr char name[] = #name;
#define QB_CONTROL_LISTED(name) name,

#define QB_DECLARE_CONTROLS(list) \
  list(QB_CONTROL_CONSTANT) inline constexpr const char* kControlNames[] = {list(QB_CONTROL_LISTED)};
