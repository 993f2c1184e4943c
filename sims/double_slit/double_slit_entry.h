#pragma once
// The double-slit window as the program's catalogue sees it (app/simulations.cpp).
class Simulation;

const Simulation& DoubleSlitSimulation();
