#pragma once

#include "shell/shell.h"

// Small programs that read one kind of input and put it to use. They draw on no screen, so they get through many more
// inputs than the real ones.

namespace punkta::fuzz {

void UsePointData(Shell& shell);     ///< IN.DAT
void UseProjection(Shell& shell);    ///< MAP.PRJ
void UseSymbols(Shell& shell);       ///< CONFIG8.SYM
void UseFont(Shell& shell);          ///< 0.FNT
void UseScreenKind(Shell& shell);    ///< CONFIG8.SCR
void UsePlotter(Shell& shell);       ///< CONFIG8.PLT and the replies
void UseRegistration(Shell& shell);  ///< REGIST.PTS, REGIST.HPG and the replies

/// Takes TYPED.TXT as keys and answers from a pipe, escape sequences and all.
void UseStreamHost(Shell& shell);

/// The plot control file MAP.CTL, with its section or its variable blocks.
void UseSectionControl(Shell& shell);
void UsePostingControl(Shell& shell);

}  // namespace punkta::fuzz
