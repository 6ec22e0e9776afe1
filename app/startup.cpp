// Start-up: the command line, the maze, the two tokens and the window.
#include "app/app.h"
#include "common/gl.h"

#include <iostream>

void printUsage(const char* programName)
{
    std::cerr << "Usage: " << (programName != nullptr ? programName : "maze") << " <mazeFile>" << std::endl;
}

void loadMaze(const char* path)
{
    for (const LoadProblem& problem : maze.load(path))
        std::cerr << "maze: " << describe(problem, path) << '\n';
    std::cerr.flush();
}

namespace {

// The middle of a cell counted from 1, in maze units. The sum is done in
// double precision: the file may give -2147483648, and one less than that
// does not fit an int.
float cellCentre(int oneBased)
{
    return static_cast<float>(static_cast<double>(oneBased) - 1 + 0.5);
}

} // namespace

void placeTokens()
{
    Shape player = templates[sphereTemplate];
    player.pos = Vec3(cellCentre(maze.startCol), cellCentre(maze.startRow), 0.0F);
    shapes.add(player);
    Shape goal = templates[cubeTemplate];
    goal.pos = Vec3(cellCentre(maze.goalCol), cellCentre(maze.goalRow), 0.0F);
    shapes.add(goal);
}

void openWindow(int& argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(200, 100);
    glutInitWindowSize(600, 600);
    glutCreateWindow("maze");
    initGlState();
    installCallbacks();
}

void installCallbacks()
{
    // Input and animation first, then the view.
    glutIdleFunc(idle);
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutReshapeFunc(reshape);
    glutDisplayFunc(display);
}
