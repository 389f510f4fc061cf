// Stands in for the system-information tool: started with no arguments, it
// writes a file named after itself with ".ran" added, and ends.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char**)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string mark = std::string(self) + ".ran";
    if (FILE* file = std::fopen(mark.c_str(), "w")) {
        std::fprintf(file, "started with %d argument(s)\n", argc - 1);
        std::fclose(file);
    }
    return 0;
}
