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

void placeTokens()
{
    // Cell coordinates in the file count from 1; a token stands in the
    // middle of its cell.
    Shape player = templates[sphereTemplate];
    player.pos = Vec3(static_cast<float>(maze.startCol - 1 + 0.5), static_cast<float>(maze.startRow - 1 + 0.5), 0.0F);
    shapes.add(player);
    Shape goal = templates[cubeTemplate];
    goal.pos = Vec3(static_cast<float>(maze.goalCol - 1 + 0.5), static_cast<float>(maze.goalRow - 1 + 0.5), 0.0F);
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
