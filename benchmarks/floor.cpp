// The floor as a process: reads a file as the kalvo command does, and parses it.

#include "benchmarks/bare_parse.h"
#include "host/services/files.h"
#include "host/services/xerces_session.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    const kalvo::host::XercesSession xerces;
    kalvo::benchmarks::bareParse(kalvo::host::readWholeFile(argv[1]));
}
