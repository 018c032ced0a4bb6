// The load-and-execute module the radio's ExecutableDevices run for the
// station's load and execute tests.
#include "devices/LoadAndExecuteProgram.h"

int main(int argc, char** argv) { return simradio::LoadAndExecuteProgram::run(argc, argv); }
