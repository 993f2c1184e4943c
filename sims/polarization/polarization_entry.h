#pragma once
// The polarization window as the program's catalogue sees it (app/simulations.cpp).
class Simulation;

const Simulation& PolarizationSimulation();
