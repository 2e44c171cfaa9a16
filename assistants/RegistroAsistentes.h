#pragma once
// The box assistants, registered with the dialog opener. tarvin's main calls this once at start.

namespace asistentes {

void RegistraAsistentes();

} // namespace asistentes
