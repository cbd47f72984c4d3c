/*
 * Program entry: passes the command line to runApplication and returns its result.
 */
#include "application.h"

int main(int argc, char** argv)
{
    return tw::ui::runApplication(argc, argv);
}
