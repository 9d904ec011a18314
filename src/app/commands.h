#pragma once

struct CommandLine;

// Runs a headless command on the data folder; returns the exit status.
int runCommand(const CommandLine &line);
