/*
 * Hands the arguments to runManual and returns its exit code.
 */
#include "manual_program.h"

int main(int argc, char** argv)
{
    return manual::runManual(argc, argv);
}
