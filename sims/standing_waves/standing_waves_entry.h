#pragma once
// The standing-waves window as the program's catalogue sees it (app/simulations.cpp).
class Simulation;

const Simulation& StandingWavesSimulation();
