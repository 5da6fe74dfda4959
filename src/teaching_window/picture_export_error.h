// The failure of saving a picture: its message names the file and says the cause in Russian.
#pragma once

#include "errors/program_error.h"

namespace teaching_window {

class PictureExportError : public errors::ProgramError {
public:
    using errors::ProgramError::ProgramError;
};

}  // namespace teaching_window
