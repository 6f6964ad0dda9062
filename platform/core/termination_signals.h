#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (the end of a desktop session) into an orderly
// QCoreApplication::quit(), so that the program's unload step still runs.
void QuitOnTerminationSignals();
