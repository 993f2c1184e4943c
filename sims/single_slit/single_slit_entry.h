#pragma once
// The single-slit window as the program's catalogue sees it (app/simulations.cpp).
class Simulation;

const Simulation& SingleSlitSimulation();
