/*
 * Starts the application object; InitInstance()'s result becomes the exit status.
 */
#include "CQuorlaneApp.h"

int main(int argc, char** argv) { return CQuorlaneApp(argc, argv).InitInstance(); }
