#pragma once
// The radar Doppler window as the program's catalogue sees it (app/simulations.cpp).
class Simulation;

const Simulation& RadarDopplerSimulation();
